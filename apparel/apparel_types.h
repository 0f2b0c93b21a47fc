#pragma once
// The apparel slots and the kinds the two editor tables sort apparel into; stored and sent as their numbers.
namespace GameLogic::ApparelSystem {

// The slot a cat wears an apparel in; loops over every slot walk 0 .. kApparelTypeCount - 1.
enum class ApparelType { Head = 0, Eye = 1, Mouth = 2, Body = 3, Coat = 4, Pants = 5 };
inline constexpr int kApparelTypeCount = 6;

enum class ApparelRarity { Star1 = 0, Star2 = 1, Star3 = 2, Star4 = 3, Star5 = 4 };

// The two cloth slots, as the cloth table lists them.
enum class ClothType { Coat = 0, Pants = 1 };

// The four decoration slots, as the decoration table lists them.
enum class DecorationType { Head = 0, Eye = 1, Mouth = 2, Body = 3 };

// Whether a coat covers the legs too (then it is never worn with pants).
enum class CoatBody { WholeBody = 0, HalfBody = 1 };

// Which of the body's chest and hip stay visible under a cloth.
enum class RemainBodyPart { None = 0, All = 1, Chest = 2, Hip = 3 };

// The bone a body decoration hangs on.
enum class DecorationDockPoint { Head = 0, Body = 1, Tail = 2, Cloak = 3, BodyHip = 4 };

// -1 in any slot array: nothing worn or listed there.
inline constexpr int kNoneApparelId = -1;

}  // namespace GameLogic::ApparelSystem
