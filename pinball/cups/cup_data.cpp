/*
 * Gives the log names of cup kinds and joins those of a layout in slot order.
 */
#include "pinball/cups/cup_data.h"

namespace GameLogic::PinBall {

const char* CupTypeName(CupData::Type type) {
  switch (type) {
    case CupData::Type::FAIL:
      return "FAIL";
    case CupData::Type::SCORE:
      return "SCORE";
    case CupData::Type::BIG_PRIZE:
      return "BIG_PRIZE";
    case CupData::Type::RAINBOW:
      return "RAINBOW";
    case CupData::Type::NoScore:
      return "NoScore";
    case CupData::Type::Heart:
      return "Heart";
  }
  // Reached by a number outside the enum; without a default label, compilers can warn when a new
  // kind lacks a case.
  return "?";
}

std::string ArrangementData::ToString() const {
  std::string text;
  for (const CupData& cup : cupGroupData) {
    text += CupTypeName(cup.type);
    text += ' ';
  }
  return text;
}

}  // namespace GameLogic::PinBall
