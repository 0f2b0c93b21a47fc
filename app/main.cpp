// catgame: the client runner (grows into the full game as features land).
#include <cstdio>

int main() {
  std::puts("catgame: nothing to run yet");
  return 0;
}
