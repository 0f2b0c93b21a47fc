#pragma once
// Compile-time lists of entries that features declare once and the game layer joins: concatenation,
// selection in the order of each entry's position, and the checks that keep the positions a gapless run.
#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace GameFramework {

template <class... Entries>
struct TypeList {
  static constexpr std::size_t kSize = sizeof...(Entries);
};

namespace ListDetail {

template <class... Lists>
struct JoinT;
template <>
struct JoinT<> {
  using type = TypeList<>;
};
template <class... A>
struct JoinT<TypeList<A...>> {
  using type = TypeList<A...>;
};
template <class... A, class... B, class... Rest>
struct JoinT<TypeList<A...>, TypeList<B...>, Rest...> : JoinT<TypeList<A..., B...>, Rest...> {};

template <class List, class Pick>
struct SelectOrderedT;
template <class... Es, class Pick>
struct SelectOrderedT<TypeList<Es...>, Pick> {
  static constexpr std::size_t kCount = (std::size_t{0} + ... + (Pick::template value<Es> ? 1 : 0));
  // Indices of the picked entries, sorted by position (stable, so equal positions keep list order).
  static constexpr std::array<std::size_t, kCount> Order() {
    constexpr bool picked[] = {Pick::template value<Es>..., false};
    constexpr int positions[] = {Es::kPosition..., 0};
    std::array<std::size_t, kCount> order{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < sizeof...(Es); ++i) {
      if (!picked[i]) continue;
      std::size_t at = count++;
      while (at > 0 && positions[order[at - 1]] > positions[i]) {
        order[at] = order[at - 1];
        --at;
      }
      order[at] = i;
    }
    return order;
  }
  static constexpr std::array<std::size_t, kCount> kOrder = Order();
  template <std::size_t... I>
  static TypeList<std::tuple_element_t<kOrder[I], std::tuple<Es...>>...> Make(std::index_sequence<I...>);
  using type = decltype(Make(std::make_index_sequence<kCount>{}));
};

struct PickAll {
  template <class E>
  static constexpr bool value = true;
};

template <class List>
struct RunT;
template <class... Es>
struct RunT<TypeList<Es...>> {
  static constexpr bool FromOneWithoutGaps() {
    constexpr int positions[] = {Es::kPosition..., 0};
    constexpr int steps[] = {Es::kSteps..., 0};
    int next = 1;
    for (std::size_t i = 0; i < sizeof...(Es); ++i) {
      if (positions[i] != next || steps[i] < 1) return false;
      next += steps[i];
    }
    return true;
  }
};

template <class T, class... Ts>
constexpr std::size_t kCountOf = (std::size_t{0} + ... + (std::is_same_v<T, Ts> ? 1 : 0));

template <class... Ts>
constexpr bool Distinct(TypeList<Ts...>) {
  return ((kCountOf<Ts, Ts...> == 1) && ...);
}

}  // namespace ListDetail

// The lists one after the other.
template <class... Lists>
using Join = typename ListDetail::JoinT<Lists...>::type;

// The entries Pick selects (Pick::value<E>), ordered by their kPosition.
template <class List, class Pick = ListDetail::PickAll>
using SelectOrdered = typename ListDetail::SelectOrderedT<List, Pick>::type;

// Whether an ordered list's positions start at 1 and each entry starts where the one before ends
// (an entry covers kSteps positions): no gap, no position taken twice.
template <class OrderedList>
constexpr bool kRunsFromOneWithoutGaps = ListDetail::RunT<OrderedList>::FromOneWithoutGaps();

// Whether no type appears twice in the list.
template <class List>
constexpr bool kDistinct = ListDetail::Distinct(List{});

}  // namespace GameFramework
