/*
 * Runs the conversation lines in a scene with a container of its own. Start binds the classes,
 * loads the CSV tables, writes the default progress and resolves the generator, in that order,
 * then sets the dock up and gives it a listener. From there control begins at the dock: a click on
 * the show button parses the id field and passes id and level to the listener, and the generator's
 * line comes back through ShowConversation. The dock needs its parts before Start runs, because
 * its SetUp checks and uses them at once.
 */
#include "bubbles/testing/pet_conversation_manager_tester.h"

#include <string>

#include "bubbles/conversation/pet_conversation_module.h"
#include "bubbles/definitions/conversation_loaders.h"
#include "bubbles/localdata/conversation_records.h"
#include "bubbles/views/pet_conversation_content_view.h"
#include "engine/container/kernel.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/ui/graphics.h"
#include "framework/application_folders.h"
#include "framework/files/csv_table_loader.h"
#include "framework/localdata/local_data_loader.h"
#include "framework/localdata/local_data_saver.h"
#include "framework/toolkit/object_checker.h"
#include "petroom/definitions/pet_info_tables.h"
#include "ui/widgets/ui_button_view.h"

namespace GameLogic::PetBubbleSystem {

void PetConversationTestDock::SetUp() {
  using GameFramework::ObjectChecker;
  ObjectChecker::CheckNull(parts_.petIdField);
  ObjectChecker::CheckNull(parts_.petLevelLabel);
  ObjectChecker::CheckNull(parts_.conversationView);
  for (auto* button :
       {parts_.addOneLevelButton, parts_.addTenLevelsButton, parts_.zeroLevelButton, parts_.showButton}) {
    // Check and set-up come in one pass over the four buttons, before the click handlers below are
    // registered on them.
    ObjectChecker::CheckNull(button);
    button->SetUp();
  }
  // The handlers read petLevel_ at click time, so clicks add up: from 1, the ten-level button
  // gives 11 and the one-level button then gives 12. The returned subscriptions are kept in
  // members, so they live as long as the dock that the lambdas point to.
  addOne_ = parts_.addOneLevelButton->RegisterOnClick([this] { SetLevel_(petLevel_ + 1); });
  addTen_ = parts_.addTenLevelsButton->RegisterOnClick([this] { SetLevel_(petLevel_ + 10); });
  zero_ = parts_.zeroLevelButton->RegisterOnClick([this] { SetLevel_(0); });
  show_ = parts_.showButton->RegisterOnClick([this] { OnShow_(); });
  parts_.conversationView->SetUp();
  // Going through SetLevel_ fills the label, which the template leaves empty, and puts the counter
  // back to 1 if SetUp runs again.
  SetLevel_(1);
}

// The buttons and SetUp change the level through here, which keeps counter and label equal. The
// level is not clamped, so it can go past the highest level the tables describe.
void PetConversationTestDock::SetLevel_(int level) {
  petLevel_ = level;
  parts_.petLevelLabel->SetText("PetLevel:" + std::to_string(level));
}

// The field's text must start with a number that fits an int, since std::stoi throws otherwise.
// The level comes from the counter, not from the label's text.
void PetConversationTestDock::OnShow_() { onClickShow_(std::stoi(parts_.petIdField->GetText()), petLevel_); }

void PetConversationTestDock::ShowConversation(const std::string& line) {
  parts_.conversationView->ShowConversation(line);
}

Engine::ObjectTemplate PetConversationTestDockTemplate() {
  // Builds the widgets first and hands them to the dock in one go at the end. SetUp is not called
  // here; the tester's Start does that later.
  return Engine::ObjectTemplate("PetConversationTestDock", [](Engine::GameObject& object) {
    object.AddComponent<Engine::RectTransform>();
    auto* dock = object.AddComponent<PetConversationTestDock>();
    PetConversationTestDock::Parts parts;
    // Makes a named child with a text widget and returns the widget, which the child object owns.
    // The reference to object is used only while this builder runs.
    auto text = [&object](const char* name, const char* shown) {
      Engine::GameObject& child = object.CreateChild(name);
      child.AddComponent<Engine::RectTransform>();
      auto* widget = child.AddComponent<Engine::UI::Text>();
      widget->SetText(shown);
      return widget;
    };
    // The initial "0" lets std::stoi parse the field even when nobody has typed an id yet.
    parts.petIdField = text("petIdField_", "0");
    parts.petLevelLabel = text("petLevelLabel_", "");
    parts.addOneLevelButton = GameUI::CreateUIButton<GameUI::UIButtonView>(object, "addOneLevelButton_");
    parts.addTenLevelsButton = GameUI::CreateUIButton<GameUI::UIButtonView>(object, "addTenLevelsButton_");
    parts.zeroLevelButton = GameUI::CreateUIButton<GameUI::UIButtonView>(object, "zeroLevelButton_");
    parts.showButton = GameUI::CreateUIButton<GameUI::UIButtonView>(object, "showButton_");
    parts.conversationView =
        PetConversationContentViewTemplate().InstantiateAs<PetConversationContentView>(object);
    dock->SetParts(parts);
  });
}

PetConversationManagerTester::PetConversationManagerTester(Settings settings)
    : settings_(std::move(settings)) {}

PetConversationManagerTester::~PetConversationManagerTester() = default;

void PetConversationManagerTester::Start() {
  // The dock is checked before any binding is made. The folders must be set too, because assetPath
  // is read from them further down.
  GameFramework::ObjectChecker::CheckNull(settings_.dock);
  kernel_ = std::make_shared<Engine::DI::Kernel>();
  auto& k = *kernel_;
  k.Bind<GameFramework::ApplicationFolders>().ToConstant(settings_.folders);
  // The runtime keeps ownership of its random generator; the container gets a non-owning handle
  // and must not delete it.
  k.Bind<Engine::Random>().ToConstant(Engine::DI::NonOwning(&GetRuntime().GetRandom()));
  k.Bind<GameFramework::CsvTableLoader>().ToSelf().InSingletonScope();
  k.Bind<GameFramework::LocalDataLoader>().ToSelf().InSingletonScope();
  k.Bind<GameFramework::LocalDataSaver>().ToSelf().InSingletonScope();
  // The conversation module's classes, with this scene's weights.
  PetConversationModule module(settings_.probabilitySetting);
  // The module needs the kernel before Load, as its bindings go into this same container.
  module.SetKernel(kernel_);
  module.Load();
  // The tables, their loaders and the progress the line classes read.
  k.Bind<PetRoomSystem::PetInfoTable>().ToSelf().InSingletonScope();
  k.Bind<PetRoomSystem::DrawPetProbabilityTable>().ToSelf().InSingletonScope();
  k.Bind<PetRoomSystem::PetInfoTableLoader>().ToSelf().InSingletonScope();
  // Singleton scope matters for the tables: a loader and the classes that read its table must get
  // the same instance, or the loaded rows would land in a copy nobody reads.
  k.Bind<AllPetConversationTable>().ToSelf().InSingletonScope();
  k.Bind<PetConversationLoader>().ToSelf().InSingletonScope();
  k.Bind<PetConversationIntervalTable>().ToSelf().InSingletonScope();
  k.Bind<PetConversationIntervalLoader>().ToSelf().InSingletonScope();
  k.Bind<PetConversationIntervalTableHolder>().ToSelf().InSingletonScope();
  k.Bind<IInnateConversationTableHolder>().To<InnateConversationTableHolder>().InSingletonScope();
  k.Bind<ILevelConversationTableHolder>().To<LevelConversationTableHolder>().InSingletonScope();
  k.Bind<IInnateConversationProgressLocalTxtHolder>()
      .To<InnateConversationProgressLocalTxtHolder>()
      .InSingletonScope();
  k.Bind<ILevelConversationProgressLocalTxtHolder>()
      .To<LevelConversationProgressLocalTxtHolder>()
      .InSingletonScope();
  // Only the two progress readers differ between the modes. Whoever asks for the reader interfaces
  // gets the temporary readers or the text-file ones without knowing which; the holders bound
  // above stay the same.
  if (settings_.ignoreServerData) {
    k.Bind<IInnateConversationProgressLocalTxtReader>()
        .To<InnateConversationProgressTempReader>()
        .InSingletonScope();
    k.Bind<ILevelConversationProgressLocalTxtReader>()
        .To<LevelConversationProgressTempReader>()
        .InSingletonScope();
  } else {
    k.Bind<IInnateConversationProgressLocalTxtReader>()
        .To<InnateConversationProgressLocalTxtReader>()
        .InSingletonScope();
    k.Bind<ILevelConversationProgressLocalTxtReader>()
        .To<LevelConversationProgressLocalTxtReader>()
        .InSingletonScope();
  }

  const std::string assets = settings_.folders->assetPath;
  // Loading comes before the generator is resolved and before the first click can ask for a line,
  // so the line classes find filled tables.
  k.Get<PetRoomSystem::PetInfoTableLoader>()->Load(assets + "/Pet/PetSetting.csv");
  k.Get<PetConversationLoader>()->Load(assets + "/PetConversations/PetConversation.csv");
  k.Get<PetConversationIntervalLoader>()->Load(assets + "/PetConversations/PetConversationInterval.csv");
  // Runs in both modes, whatever ignoreServerData says.
  k.Get<IInnateConversationProgressLocalTxtHolder>()->WriteDefaultData();
  k.Get<ILevelConversationProgressLocalTxtHolder>()->WriteDefaultData();

  auto generator = k.Get<PetConversationGenerator>();
  settings_.dock->SetUp();
  // The lambda holds the generator by value but the tester by plain pointer, so the tester must
  // outlive the dock's clicks. Until this registration the dock's listener is an empty function,
  // and a click shows nothing.
  settings_.dock->RegisterClickShowButton([this, generator](int petId, int petLevel) {
    settings_.dock->ShowConversation(generator->GetConversation(petId, petLevel));
  });
}

}  // namespace GameLogic::PetBubbleSystem
