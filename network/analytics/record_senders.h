#pragma once
// The gacha, mini-game result and photo analytics families: features call the sender interface directly.
#include <string>

#include "engine/container/deps.h"
#include "network/analytics/analytics_sender_base.h"

namespace GameNetwork {

class IGaShaPonRecordSender {
 public:
  virtual ~IGaShaPonRecordSender() = default;
  // After the server's reply to a diamond cat draw.
  virtual void SendDraw35PetRecord() = 0;
  // After the reply to a yarn cat draw.
  virtual void SendDraw14PetRecord() = 0;
  // After the reply to a diamond apparel draw of drawCount draws.
  virtual void SendDraw35ClothRecord(int drawCount) = 0;
  // After the reply to a yarn apparel draw of drawCount draws.
  virtual void SendDraw15ClothRecord(int drawCount) = 0;
};

class GaShaPonRecordSender : public IGaShaPonRecordSender, public AnalyticSenderBase {
 public:
  using AnalyticSenderBase::AnalyticSenderBase;
  void SendDraw35PetRecord() override;
  void SendDraw14PetRecord() override;
  void SendDraw35ClothRecord(int drawCount) override;
  void SendDraw15ClothRecord(int drawCount) override;
};
ENGINE_DI_FACTORY_DECL(GaShaPonRecordSender)

class GaShaPonRecordLocalSender : public IGaShaPonRecordSender {
 public:
  void SendDraw35PetRecord() override;
  void SendDraw14PetRecord() override;
  void SendDraw35ClothRecord(int drawCount) override;
  void SendDraw15ClothRecord(int drawCount) override;
};
ENGINE_DI_FACTORY_DECL(GaShaPonRecordLocalSender)

enum class LittleGameRecordGameType { LittlePirrin = 0, PinBall = 1 };
// "LittlePirrin", "PinBall".
const char* LittleGameRecordGameTypeName(LittleGameRecordGameType gameType);

class ILittleGameRecordSender {
 public:
  virtual ~ILittleGameRecordSender() = default;
  // On leaving a mini-game: the bet ratio, the coins spent and left and the score won.
  virtual void SendGameResultRecord(LittleGameRecordGameType gameType, float ratio, float spendCredits,
                                    float remainCredits, float winIntimacy) = 0;
};

class LittleGameRecordSender : public ILittleGameRecordSender, public AnalyticSenderBase {
 public:
  using AnalyticSenderBase::AnalyticSenderBase;
  void SendGameResultRecord(LittleGameRecordGameType gameType, float ratio, float spendCredits,
                            float remainCredits, float winIntimacy) override;
};
ENGINE_DI_FACTORY_DECL(LittleGameRecordSender)

class LittleGameRecordLocalSender : public ILittleGameRecordSender {
 public:
  void SendGameResultRecord(LittleGameRecordGameType gameType, float ratio, float spendCredits,
                            float remainCredits, float winIntimacy) override;
};
ENGINE_DI_FACTORY_DECL(LittleGameRecordLocalSender)

class ITakePhotoRecordSender {
 public:
  virtual ~ITakePhotoRecordSender() = default;
  // The player pressed the photo's share button.
  virtual void SendSharePhotoRecord() = 0;
};

class TakePhotoRecordSender : public ITakePhotoRecordSender, public AnalyticSenderBase {
 public:
  using AnalyticSenderBase::AnalyticSenderBase;
  void SendSharePhotoRecord() override;
};
ENGINE_DI_FACTORY_DECL(TakePhotoRecordSender)

class TakePhotoRecordLocalSender : public ITakePhotoRecordSender {
 public:
  void SendSharePhotoRecord() override;
};
ENGINE_DI_FACTORY_DECL(TakePhotoRecordLocalSender)

}  // namespace GameNetwork
