/*
 * Gives each store request its own small command class, where the template arguments of
 * PathCommand tie a result package type to a WebURL member. Each class offers one send method in
 * two overloads: the plain one sends, and the one with an AnswerAction wraps that plain send in a
 * lambda, passes it with the callback to SendThenListen_ and hands the resulting
 * Engine::Subscription back to the caller. The classes add no fields, so what varies between two
 * calls comes in through the arguments. Construction is inherited from PathCommand, and the macro
 * after each class declares its factory for the container.
 */
#pragma once
// Path commands: Store pages, gift packs and purchases.
#include <memory>
#include <string>
#include <vector>

#include "network/commands/path_command.h"
#include "network/records/store_records.h"

namespace GameNetwork {

// "GetStoreInfo".
class GetStoreInfoCommand : public PathCommand<GetStoreInfoResultPackage, &WebURL::GetStoreInfo> {
 public:
  using PathCommand::PathCommand;
  // Attaches no callback; a caller that wants the answer handed to its own function uses the
  // overload below.
  void SendGetStoreInfoCommand(const std::string& playerId);
  // The inner call has one argument, so overload resolution picks the plain send and the method
  // does not call itself. The lambda captures playerId by reference and is therefore valid only
  // while this call runs; a send put off until later would need captures by value.
  Engine::Subscription SendGetStoreInfoCommand(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetStoreInfoCommand(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetStoreInfoCommand)

// "PurchaseStoreItem".
class PurchaseStoreItemCommand
    : public PathCommand<PurchaseStoreItemResultPackage, &WebURL::PurchaseStoreItem> {
 public:
  using PathCommand::PathCommand;
  void SendPurchaseStoreItemProtocol(const std::string& playerId, int goodsId, const std::string& payload);
  Engine::Subscription SendPurchaseStoreItemProtocol(const std::string& playerId, int goodsId,
                                                     const std::string& payload, AnswerAction onAnswer) {
    // The argument count selects the overload: a call with ("p1", 12, "x", handler) lands here and
    // forwards ("p1", 12, "x") to the plain send. The lambda does not use onAnswer, so moving it
    // in the same argument list cannot affect what is sent.
    return SendThenListen_([&] { SendPurchaseStoreItemProtocol(playerId, goodsId, payload); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(PurchaseStoreItemCommand)

// "GetGoodsContent".
class GetGoodsContentCommand : public PathCommand<GetGoodsContentResultPackage, &WebURL::GetGoodsContent> {
 public:
  using PathCommand::PathCommand;
  void SendGetGoodsContentPackageProtocol(const std::string& playerId, int goodsId);
  // Takes the same kind of goodsId as the item purchase but no payload.
  Engine::Subscription SendGetGoodsContentPackageProtocol(const std::string& playerId, int goodsId,
                                                          AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetGoodsContentPackageProtocol(playerId, goodsId); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetGoodsContentCommand)

// "GetStoreGiftPackInfo".
class GetStoreGiftPackInfoCommand
    : public PathCommand<GetStoreGiftPackInfoResultPackage, &WebURL::GetStoreGiftPackInfo> {
 public:
  using PathCommand::PathCommand;
  void SendGetStoreGiftPackInfoProtocol(const std::string& playerId);
  // Like GetStoreInfoCommand, this needs nothing but the player id; the two differ in the path and
  // in the result package that the template arguments name.
  Engine::Subscription SendGetStoreGiftPackInfoProtocol(const std::string& playerId, AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetStoreGiftPackInfoProtocol(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetStoreGiftPackInfoCommand)

// "GetPlayerGiftPackPurchaseCount".
class GetPlayerGiftPackPurchaseCountCommand : public PathCommand<GetPlayerGiftPackPurchaseCountResultPackage,
                                                                 &WebURL::GetPlayerGiftPackPurchaseCount> {
 public:
  using PathCommand::PathCommand;
  void SendGetPlayerGiftPackPurchaseCountPackage(const std::string& playerId);
  // The send methods end in Command, Protocol or Package from class to class, but the listening
  // overloads are all built the same way.
  Engine::Subscription SendGetPlayerGiftPackPurchaseCountPackage(const std::string& playerId,
                                                                 AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetPlayerGiftPackPurchaseCountPackage(playerId); }, std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPlayerGiftPackPurchaseCountCommand)

// "PurchaseStoreGiftPackItem".
class PurchaseStoreGiftPackItemCommand
    : public PathCommand<PurchaseStoreGiftPackItemResultPackage, &WebURL::PurchaseStoreGiftPackItem> {
 public:
  using PathCommand::PathCommand;
  void SendPurchaseStoreGiftPackItemPackage(const std::string& playerId, int giftId,
                                            const std::string& payload);
  // Takes a giftId where the item purchase takes a goodsId. Both are plain int, so the compiler
  // will not notice if one is passed for the other.
  Engine::Subscription SendPurchaseStoreGiftPackItemPackage(const std::string& playerId, int giftId,
                                                            const std::string& payload,
                                                            AnswerAction onAnswer) {
    return SendThenListen_([&] { SendPurchaseStoreGiftPackItemPackage(playerId, giftId, payload); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(PurchaseStoreGiftPackItemCommand)

// "GetPlayerGiftPackPetApparel".
class GetPlayerGiftPackPetApparelCommand
    : public PathCommand<GetPlayerGiftPackPetApparelResultPackage, &WebURL::GetPlayerGiftPackPetApparel> {
 public:
  using PathCommand::PathCommand;
  void SendGetPlayerGiftPackPetApparelPackage(const std::string& playerId, int giftId);
  // The gift pack is named by giftId alone here; the pet is chosen only in the purchase command
  // that follows.
  Engine::Subscription SendGetPlayerGiftPackPetApparelPackage(const std::string& playerId, int giftId,
                                                              AnswerAction onAnswer) {
    return SendThenListen_([&] { SendGetPlayerGiftPackPetApparelPackage(playerId, giftId); },
                           std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(GetPlayerGiftPackPetApparelCommand)

// "PurchaseStorePetApparelGiftPackItem".
class PurchaseStorePetApparelGiftPackItemCommand
    : public PathCommand<PurchaseStorePetApparelGiftPackItemResultPackage,
                         &WebURL::PurchaseStorePetApparelGiftPackItem> {
 public:
  using PathCommand::PathCommand;
  void SendPurchaseStorePetApparelGiftPackItemPackage(const std::string& playerId, int giftId, int petId,
                                                      const std::string& payload);
  // giftId comes before petId and both are int, so swapped arguments still compile: (player, 7, 3,
  // payload) means gift 7 for pet 3. The forwarding lambda has to keep the same order.
  Engine::Subscription SendPurchaseStorePetApparelGiftPackItemPackage(const std::string& playerId, int giftId,
                                                                      int petId, const std::string& payload,
                                                                      AnswerAction onAnswer) {
    return SendThenListen_(
        [&] { SendPurchaseStorePetApparelGiftPackItemPackage(playerId, giftId, petId, payload); },
        std::move(onAnswer));
  }
};
ENGINE_DI_FACTORY_DECL(PurchaseStorePetApparelGiftPackItemCommand)

}  // namespace GameNetwork
