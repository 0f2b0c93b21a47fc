// Wiring follows the features: a feature's classes are bound in its own folder or in game/, the one
// composition root. The modules whose binding lists name another feature's class, and the developer scenes
// that build containers of their own, are listed below.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Folders whose classes are guarded: a class declared in one of these may be bound there, in
// game/, or where kAllowances lists it. A new feature folder must be added here, because a top
// folder named in neither set is not read at all.
const std::set<std::string> kFeatureFolders = {"network", "ui",           "petroom", "petslots", "slotgame",
                                               "pinball", "facilities",   "bubbles", "apparel",  "rewards",
                                               "shop",    "achievements", "ads",     "tutorial"};
// These folders are read too, so their bindings are checked and their headers count as declaring
// classes. A class declared only in them belongs to no feature and may be bound anywhere.
const std::set<std::string> kOtherSourceFolders = {"engine", "framework", "game", "app", "server"};

// A module that binds another folder's class, the class, and why the binding lives there.
struct Allowance {
  // Root-relative with forward slashes, exactly as ReadSources writes Source::path; the two are
  // compared as strings.
  const char* file;
  // The bare class name as ClassOf returns it, without namespace, const or template arguments. A
  // tagged or wrapped binding is therefore listed under its outer name.
  const char* bound;
  // The checks compare only the file and the class, so this wording can change freely.
  const char* why;
};
// One row covers every binding of that class in that file, however many there are, but no other
// file of the same folder. Each row must also be needed: the last check fails for a row that no
// binding used, so moving a binding means removing its row in the same change.
const Allowance kAllowances[] = {
    // The main scene's modules whose binding lists name another feature's class.
    {"facilities/facility/facility_module.cpp", "IGetSceneObjectDefineTableProtocolHolder",
     "FacilityModule's list binds the scene-object catalogue's holder, which the loading step finds by the "
     "network's interface"},
    {"facilities/facility/facility_module.cpp", "ChangeSceneObjectAngleCommand",
     "FacilityModule's list binds the command that turns a slot; the protocol module binds none for that "
     "path"},
    {"network/login/login_page_view_module.cpp", "ILoadingBarView",
     "LoginPageViewModule's list binds the loading bar of the login pages shown inside the main scene"},
    {"ui/canvases/main_scene_builder_module.cpp", "PetRoomBuilder",
     "MainSceneBuilderModule's list binds every builder of the scene build, the pet room's among them"},
    {"ui/canvases/scene_builder_modules.cpp", "IItemEffectBgView",
     "MainSceneBuilderModule's list binds the feed room's lamp background the scene build places"},
    {"ui/canvases/scene_builder_modules.cpp", "FruteroUIView",
     "MainSceneBuilderModule's list binds the feed room's fruit-machine panel the scene build places"},
    {"ui/canvases/scene_builder_modules.cpp", "LeaveLittlePirrinGameButtonPresenter",
     "UIViewModule's list binds the feed room's leave button with the shared views it places"},
    {"ui/canvases/scene_builder_modules.cpp", "ILeaveLittlePirrinGameButtonView",
     "UIViewModule's list binds the feed room's leave button with the shared views it places"},
    {"ui/canvases/scene_builder_modules.cpp", "IPetCardView",
     "UIViewModule's list binds the pet card with the shared views it places"},
    {"ui/canvases/scene_builder_modules.cpp", "LittlePirrinGameBackGround",
     "UIViewModule's list binds the feed room's background view with the shared views it places"},
    {"ui/canvases/scene_builder_modules.cpp", "IPetCardManualView",
     "UIViewModule's list binds the pet card manual with the shared views it places"},
    {"ui/canvases/scene_builder_modules.cpp", "GameCheckOutPresenter",
     "StatementViewModule's list binds the feed room's check-out panel"},
    {"ui/canvases/scene_builder_modules.cpp", "IGameCheckOutView",
     "StatementViewModule's list binds the feed room's check-out panel"},
    {"ui/canvases/scene_builder_modules.cpp", "IPetLevelUpPanelView",
     "StatementViewModule's list binds the statement's pet level-up panel"},
    {"ui/canvases/scene_builder_modules.cpp", "ITreasureBoxPanelView",
     "StatementViewModule's list binds the statement's treasure-box panel"},
    {"ui/canvases/scene_builder_modules.cpp", "LevelUpCardView",
     "StatementViewModule's list binds the statement's level-up card"},
    {"ui/currency/player_currency_module.cpp", "GameCurrencyPresenter",
     "PlayerCurrencyModule's list binds the four counters of the currency bar it places"},
    {"ui/currency/player_currency_module.cpp", "IGameCurrencyView",
     "PlayerCurrencyModule's list binds the four counters of the currency bar it places"},
    {"ui/currency/player_currency_module.cpp", "GameCurrencyDisplayer",
     "PlayerCurrencyModule's list binds the currency bar's layouts with its counters"},
    {"ui/settings/setting_ui.cpp", "AudioMuteHandler",
     "SettingUIModule's list binds the sound switches' handler with the settings panel"},
    {"petroom/pet_room_module.cpp", "MoveBoundary",
     "PetRoomModule's list binds the room-wide walkable box its cats' random places are drawn in"},
    {"slotgame/game/game_setters.cpp", "GameCamera",
     "LittlePirrinGameProcedureModule's list binds the feed room's camera, under its marker"},
    {"slotgame/game/feeding_intimacy.cpp", "IIntimacyUIView",
     "LittlePirrinGameIntimacyModule's list binds the intimacy counter the feed room drives"},
    {"slotgame/game/feeding_intimacy.cpp", "IntimacyUIPresenter",
     "LittlePirrinGameIntimacyModule's list binds the intimacy counter the feed room drives"},
    {"slotgame/game/feeding_intimacy.cpp", "IntimacyPlusView",
     "LittlePirrinGameIntimacyModule's list binds the flying numbers it pools"},
    {"slotgame/game/feeding_intimacy.cpp", "IntimacyViewRootObject",
     "LittlePirrinGameIntimacyModule's list binds the flying numbers' root"},
    {"slotgame/shell/game_system_module.cpp", "GameCamera",
     "GameSystemModule's list binds the mini-game shell's result camera, under its marker"},
    {"slotgame/shell/game_system_module.cpp", "GameCanvas",
     "GameSystemModule's list binds the mini-game shell's canvas, under its marker"},
    {"slotgame/shell/little_game_dialogs.cpp", "LeaveGameDialogPresenter",
     "LittleGameDialogModule's list binds the leave dialog of every mini-game"},
    {"slotgame/shell/little_game_dialogs.cpp", "ILeaveGameDialogView",
     "LittleGameDialogModule's list binds the leave dialog of every mini-game"},
    {"slotgame/shell/little_game_dialogs.cpp", "ContinueGameDialogPresenter",
     "LittleGameDialogModule's list binds the continue dialog of every mini-game"},
    {"slotgame/shell/little_game_dialogs.cpp", "ContinueGameDialogView",
     "LittleGameDialogModule's list binds the continue dialog of every mini-game"},
    {"slotgame/shell/statement_module.cpp", "StatementPresenter",
     "StatementModule's list binds the treasure statement the feed room opens"},
    {"slotgame/menu/adventure_menu_module.cpp", "PetCardPresenter",
     "AdventureMenuModule's list binds the pet card it shows"},
    {"slotgame/menu/adventure_menu_module.cpp", "SwitchRoomFacade",
     "AdventureMenuModule's list binds the room switch it leaves by"},
    {"pinball/core/pin_ball_modules.cpp", "GameCanvas",
     "BinPallScreenModule's list binds the pin-ball game's canvas, under its marker"},
    {"shop/shop_menu_view_module.cpp", "SimpleTipView",
     "ShopMenuViewModule's list binds the message box, the buy question and the item explanation"},
    {"shop/shop_menu_view_module.cpp", "ISimpleTipView",
     "ShopMenuViewModule's list binds the message box, the buy question and the item explanation"},
    {"shop/shop_menu_view_module.cpp", "SimpleTipViewPresenter",
     "ShopMenuViewModule's list binds the message box, the buy question and the item explanation"},
    {"shop/shop_menu_view_module.cpp", "IItemQueryTipView",
     "ShopMenuViewModule's list binds the message box, the buy question and the item explanation"},
    {"shop/shop_menu_view_module.cpp", "ItemExplanationTipView",
     "ShopMenuViewModule's list binds the message box, the buy question and the item explanation"},
    {"shop/shop_menu_view_module.cpp", "IItemExplanationTipView",
     "ShopMenuViewModule's list binds the message box, the buy question and the item explanation"},
    {"shop/shop_menu_view_module.cpp", "ItemExplanationTipViewPresenter",
     "ShopMenuViewModule's list binds the message box, the buy question and the item explanation"},
    {"shop/shop_menu_module.cpp", "ItemQueryTipPresenter",
     "ShopMenuModule's list binds the buy question's presenter with the shop's tip classes"},
    {"petslots/select_pet_module.cpp", "IUnlockTipView",
     "SelectPetModule's list binds the unlock question its slot unlocking asks through"},
    {"petslots/select_pet_module.cpp", "UnlockTipPresenter",
     "SelectPetModule's list binds the unlock question its slot unlocking asks through"},
    {"petslots/select_pet_module.cpp", "IConfirmTipView",
     "SelectPetModule's list binds the confirmation its slot unlocking asks through"},
    {"petslots/select_pet_module.cpp", "ConfirmTipPresenter",
     "SelectPetModule's list binds the confirmation its slot unlocking asks through"},
    {"ads/ads_system_module.cpp", "UIDebugView",
     "AdsSystemModule's list binds its own debug panel, an instance of the shared debug view, under the ads' "
     "marker"},
    // A feature that shows pictures by number binds its own picture list under its own marker.
    {"shop/shop_menu_view_module.cpp", "SpriteWareHouse",
     "ShopMenuViewModule's list binds the tab pictures and the shop's picture lists, under their markers"},
    {"achievements/achievement_progress_module.cpp", "SpriteWareHouse",
     "the achievement awards' coin and diamond pictures, under the achievements' own marker"},
    {"achievements/achievement_module.cpp", "SpriteWareHouse",
     "AchievementModule's list binds the achievement window's tab pictures, under their markers"},
    {"rewards/treasure_box_data_module.cpp", "SpriteWareHouse",
     "the treasure awards' coin and diamond pictures, under the rewards' own marker"},
    // Developer scenes: their own module lists, or a container of their own.
    {"slotgame/testing/feed_module_composition_root.cpp", "SpriteWareHouse",
     "FeedTestSceneSetUpModule's list binds the feeding developer scene's lamp-symbol pictures (it has no "
     "scene builder)"},
    {"facilities/facility/facility_edit_scene.cpp", "CompositePetViewContainer",
     "FacilityEditModeModule's list binds the room's cats the facility edit mode's developer scene places"},
    {"facilities/facility/facility_edit_scene.cpp", "PetRoomCamera",
     "FacilityEditModeModule's list binds the room's camera the facility edit mode's developer scene moves"},
    {"facilities/facility/facility_edit_scene.cpp", "CatGuideView",
     "FacilityEditModeModule's list binds the cat guide the facility edit mode's developer scene places"},
    {"facilities/facility/facility_edit_scene.cpp", "NewPetPresenter",
     "FacilityEditModeModule's list binds the new-cat presenter the facility edit mode's developer scene "
     "uses"},
    {"facilities/facility/facility_edit_scene.cpp", "GameCanvas",
     "FacilityEditModeUIModule's list binds the edit mode's two canvases, under their markers"},
    {"facilities/facility/facility_edit_scene.cpp", "GameCamera",
     "FacilityEditModeUIModule's list binds the edit mode's camera"},
    {"facilities/facility/facility_edit_scene.cpp", "IActivityMenuView",
     "FacilityEditModeUIModule's list binds the room's views the edit mode places"},
    {"facilities/facility/facility_edit_scene.cpp", "ISelectPetView",
     "FacilityEditModeUIModule's list binds the room's views the edit mode places"},
    {"facilities/facility/facility_edit_scene.cpp", "IFunctionUIView",
     "FacilityEditModeUIModule's list binds the room's views the edit mode places"},
    {"facilities/facility/facility_edit_scene.cpp", "IPetRoomLevelUIView",
     "FacilityEditModeUIModule's list binds the room's views the edit mode places"},
    {"facilities/facility/facility_edit_scene.cpp", "IPetRoomBlock",
     "FacilityEditModeUIModule's list binds the room's touch block the edit mode places"},
    {"facilities/facility/facility_edit_scene.cpp", "IGameCurrencyView",
     "FacilityEditModeUIModule's list binds the edit mode's coin and diamond counters, under their markers"},
    {"apparel/testing/apparel_room_test_scene.cpp", "GameCanvas",
     "ApparelRoomEditModeUIModule's list binds the apparel edit mode's two canvases, under their markers"},
    {"bubbles/testing/pet_conversation_manager_tester.cpp", "PetInfoTable",
     "the conversation tester builds a container of its own: the conversation module's list plus the cat "
     "table and its loader"},
    {"bubbles/testing/pet_conversation_manager_tester.cpp", "DrawPetProbabilityTable",
     "the conversation tester builds a container of its own: the conversation module's list plus the cat "
     "table and its loader"},
    {"bubbles/testing/pet_conversation_manager_tester.cpp", "PetInfoTableLoader",
     "the conversation tester builds a container of its own: the conversation module's list plus the cat "
     "table and its loader"},
    {"petroom/testing/teasing_game_scene_tester.cpp", "GameCanvas",
     "the teasing game tester builds a container of its own with the screen canvas it places its views on"},
    {"petroom/testing/teasing_game_scene_tester.cpp", "PetConversationContentView",
     "the teasing game tester builds a container of its own with the teasing game's classes"},
    {"petroom/testing/teasing_game_scene_tester.cpp", "IPetConversationContentView",
     "the teasing game tester builds a container of its own with the teasing game's classes"},
    {"petroom/testing/teasing_game_scene_tester.cpp", "TeasingGameBarSetting",
     "the teasing game tester builds a container of its own with the teasing game's classes"},
    {"petroom/testing/teasing_game_scene_tester.cpp", "ITeasingGamePetAnimPlayer",
     "the teasing game tester builds a container of its own with the teasing game's silent players"},
    {"petroom/testing/teasing_game_scene_tester.cpp", "ITeasingGameConversationPlayer",
     "the teasing game tester builds a container of its own with the teasing game's silent players"},
};

// The owning folder of a root-relative path: its top folder, with the protocol records apart.
std::string FolderOf(const std::string& path) {
  // Tested before the general rule, which would answer "network". Since "records" is not among the
  // feature folders, the classes of the protocol records may be bound by any folder.
  if (path.rfind("network/records/", 0) == 0) return "records";
  const auto slash = path.find('/');
  // "ui/currency/player_currency_module.cpp" gives "ui"; a path without a slash gives an empty
  // name, which matches no folder.
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Text of nothing but blanks ends here. Past this line a non-blank character exists, so the
  // search for the last one cannot fail and the length is at least 1.
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The class a type names: template arguments, qualifiers and namespaces dropped ("A::B<C>" -> "B").
std::string ClassOf(std::string type) {
  // The template arguments go first, since they may hold a "::" of their own: searching
  // "A::B<C::D>" for the last one would otherwise find the one inside the brackets. The trim also
  // removes the space that follows a comma in an argument list.
  type = Trim(type.substr(0, type.find('<')));
  // Only a leading const is dropped; "const Baz" and "Baz" must give the same name, or the lookup
  // among the declared classes would miss.
  if (type.rfind("const ", 0) == 0) type = Trim(type.substr(6));
  const auto colons = type.rfind("::");
  return colons == std::string::npos ? type : type.substr(colons + 2);
}

// The text without its // comments.
std::string WithoutComments(std::istream& in) {
  std::string text;
  std::string line;
  while (std::getline(in, line)) {
    const auto comment = line.find("//");
    // Each line keeps its line break even when the whole of it was a comment, because
    // DeclaredClasses works line by line and would read joined lines as one.
    text += (comment == std::string::npos ? line : line.substr(0, comment)) + "\n";
  }
  return text;
}

// The classes a text binds: the type of each `Bind<T>` and each type of the binding helpers that bind a
// list (`BindShared<A, B>`, `BindPersistentData<...>`).
std::vector<std::string> BoundClasses(const std::string& text) {
  // Words that bind exactly one type. They are told apart from the list helpers because several
  // arguments after one of these mean that it is not a binding of the kind counted here.
  static const std::set<std::string> kSingle = {"Bind"};
  // Words whose every template argument is a class that gets bound. A new list helper has to be
  // added here, or its bindings go unchecked.
  static const std::set<std::string> kLists = {"BindShared", "BindPersistentData"};
  std::vector<std::string> bound;
  // The cast matters: std::isalnum is undefined for negative values, which a plain char can hold
  // for bytes outside ASCII.
  auto isWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Goes on only at the first character of a word, so a name that merely ends in one of the
    // searched words, such as Rebind, is compared as a whole and does not match.
    if (!isWord(text[at]) || (at > 0 && isWord(text[at - 1]))) continue;
    std::size_t end = at;
    while (end < text.size() && isWord(text[end])) ++end;
    const std::string word = text.substr(at, end - at);
    // Steps to the word's last character; the loop's own increment then moves past it. A word has
    // at least one character, so end - 1 is never before at.
    at = end - 1;
    // The opening bracket must follow the word directly. This keeps out a function or variable of
    // the same name, and the size test comes before the access to text[end].
    if ((kSingle.count(word) == 0 && kLists.count(word) == 0) || end >= text.size() || text[end] != '<')
      continue;
    // The template arguments, split at the commas of the outer level.
    std::vector<std::string> arguments(1);
    // The bracket at end is already counted, so the scan starts inside it at depth 1 and stops
    // when its partner brings the depth to 0.
    int depth = 1;
    std::size_t i = end + 1;
    for (; i < text.size() && depth > 0; ++i) {
      const char c = text[i];
      // In "Bind<Tagged<A::Bar, Tag>>" the inner bracket raises the depth to 2, so the comma there
      // does not split. The first closing bracket returns to 1 and is kept in the argument, the
      // second reaches 0 and ends the scan. The result is the one argument "Tagged<A::Bar, Tag>",
      // which ClassOf reduces to Tagged.
      if (c == '<') ++depth;
      if (c == '>') --depth;
      // Leaves before the closing bracket is appended to the last argument.
      if (depth == 0) break;
      if (c == ',' && depth == 1) {
        arguments.emplace_back();
      } else {
        arguments.back() += c;
      }
    }
    // Resumes after the argument list, so words inside it are not looked at again as bindings of
    // their own.
    at = i;
    // Comes after the position is moved on, so a skipped use is not scanned a second time.
    if (kSingle.count(word) != 0 && arguments.size() != 1) continue;
    for (const std::string& argument : arguments)
      if (!ClassOf(argument).empty()) bound.push_back(ClassOf(argument));
  }
  return bound;
}

// The classes a header declares: class and struct definitions (not forward declarations) and the classes
// its declaring macros make (stand-ins, persistent data, container factories).
std::vector<std::string> DeclaredClasses(const std::string& text) {
  // Anchored at the start of the line: "friend class Qux;" and "enum class" lines do not match,
  // because another word comes first. The first group is the name, the second whatever follows it,
  // which decides whether this is a definition. A template header may stand on the same line or on
  // the one before.
  static const std::regex definition(
      R"(^\s*(?:template\s*<.*>\s*)?(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?([A-Za-z_]\w*)\s*(.*)$)");
  // Captures the arguments up to the closing parenthesis or, when the call goes on, up to the end
  // of the line. A new declaring macro must be named here for its classes to have an owner.
  static const std::regex macro(
      R"(^\s*(?:STAND_IN_\w*|CATGAME_STAND_IN_\w*|CATGAME_PERSISTENT_DATA\w*|ENGINE_DI_FACTORY_DECL)\s*\(([^)]*))");
  // Sorts out macro arguments that are not class names, such as quoted texts.
  static const std::regex name(R"(^[A-Za-z_]\w*$)");
  std::vector<std::string> declared;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::smatch match;
    if (std::regex_search(line, match, definition)) {
      // A definition goes on to its bases or body (perhaps on the next line); a declaration ends here.
      const std::string rest = match[2].str();
      // A semicolon after the name marks a forward declaration and is left out. Counting it would
      // make every folder that merely mentions a class its owner, and a binding there would then
      // pass. An empty rest is taken as a definition whose bases or brace stand on the next line,
      // as in "class Quux" followed by ": public T {".
      if (rest.empty() || rest[0] == ':' || rest[0] == '{' || rest.rfind("final", 0) == 0)
        declared.push_back(match[1].str());
    } else if (std::regex_search(line, match, macro)) {
      std::string arguments = match[1].str();
      std::string next;
      // Reads on until a line with the closing parenthesis has been added. The line variable is
      // replaced by each line read, so the condition tests the newest one, and the outer loop
      // continues after the call. At the end of the text getline fails and ends the loop.
      while (line.find(')') == std::string::npos && std::getline(lines, next)) {
        line = next;
        arguments += next.substr(0, next.find(')'));
      }
      std::istringstream split(arguments);
      std::string argument;
      while (std::getline(split, argument, ',')) {
        const std::string cls = ClassOf(argument);
        // For a call with Command, "text" and Holder as arguments, the quoted one fails the
        // pattern and two classes are added.
        if (std::regex_match(cls, name)) declared.push_back(cls);
      }
    }
  }
  return declared;
}

struct Source {
  std::string path;  // root-relative
  std::string text;  // without comments
};

std::vector<Source> ReadSources() {
  // The source root is a macro that has to be defined for the build; every path is made relative
  // to it.
  const fs::path root = CATGAME_SOURCE_DIR;
  std::vector<Source> sources;
  for (const auto& top : fs::directory_iterator(root)) {
    const std::string folder = top.path().filename().string();
    // Skips loose files at the top and any folder in neither set, so adding a source folder to the
    // tree does not by itself bring it under the check.
    if (!top.is_directory() || (kOtherSourceFolders.count(folder) == 0 && kFeatureFolders.count(folder) == 0))
      continue;
    for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(entry.path());
      // The generic form uses forward slashes on every platform, which FolderOf and the file names
      // in kAllowances rely on.
      sources.push_back({fs::relative(entry.path(), root).generic_string(), WithoutComments(in)});
    }
  }
  return sources;
}

// Tests the two text readers on small samples, since a reader that missed bindings or declarations
// would make the rule below pass without checking them.
TEST(HouseBindings, ReadsBindingsAndDeclarations) {
  // Rebind<Qux> is the case that must not be found. The others cover a namespace, a tag with an
  // inner comma, a const type inside another call and a list helper.
  EXPECT_EQ(BoundClasses("k.Bind<Ns::Foo>().ToSelf(); kernel_->Bind<Tagged<A::Bar, Tag>>();"
                         " ToTemplate(k.Bind<const Baz>(), t); Rebind<Qux>(); BindShared<One, Ns::Two>(k);"),
            (std::vector<std::string>{"Foo", "Tagged", "Baz", "One", "Two"}));
  // Foo is only declared and Qux only befriended, so both are absent. The last sample spreads a
  // macro call over two lines with a quoted argument in the middle.
  EXPECT_EQ(DeclaredClasses("class Foo;\nclass Bar : public Base {\nstruct Baz {};\nfriend class Qux;\n"
                            "template <class T>\nclass Quux\n    : public T {\n"
                            "STAND_IN_SCREEN_VIEW_OF(IView, View)\nENGINE_DI_FACTORY_DECL(Ns::Made)\n"
                            "CATGAME_PERSISTENT_DATA_STEP(Command,\n  \"text\", Holder)\n"),
            (std::vector<std::string>{"Bar", "Baz", "Quux", "IView", "View", "Made", "Command", "Holder"}));
}

// Every binding of a feature's class lies in that feature's folder or in game/, or is listed above.
TEST(HouseBindings, AFeaturesClassesAreBoundInItsFolderOrTheCompositionRoot) {
  const std::vector<Source> sources = ReadSources();
  // Class name to the folders whose headers declare it. Names are kept without namespaces, so
  // classes of the same name in different folders share one entry with several owners.
  std::map<std::string, std::set<std::string>> owners;
  // All headers are read before any binding is judged: directory order is unspecified, and a
  // binding may come before the header of its class.
  for (const Source& source : sources)
    if (fs::path(source.path).extension() == ".h")
      for (const std::string& cls : DeclaredClasses(source.text)) owners[cls].insert(FolderOf(source.path));
  // Guards against passing on nothing. With few or no owners found, by a wrong root or a pattern
  // that stopped matching, almost every binding would be skipped as unknown, so the test stops
  // here.
  ASSERT_GT(owners.size(), 500u);

  std::set<std::pair<std::string, std::string>> allowed;
  for (const Allowance& a : kAllowances) allowed.insert({a.file, a.bound});
  // The rows of the list that excused a binding; compared with the full list at the end.
  std::set<std::pair<std::string, std::string>> used;
  int bindings = 0;
  std::vector<std::string> violations;
  for (const Source& source : sources) {
    const std::string folder = FolderOf(source.path);
    for (const std::string& cls : BoundClasses(source.text)) {
      // Counted before any filtering, so the total checked below is of all bindings read, those in
      // game/ included.
      ++bindings;
      const auto owner = owners.find(cls);
      // Passes bindings in the composition root, classes that no header read here declares, and
      // classes declared in the binding's own folder. One matching owner is enough when several
      // folders declare the name.
      if (folder == "game" || owner == owners.end() || owner->second.count(folder) != 0) continue;
      std::string features;
      for (const std::string& o : owner->second)
        if (kFeatureFolders.count(o) != 0) features += (features.empty() ? "" : ", ") + o;
      // No owner is a feature, as for classes of engine or framework. If engine and ui both
      // declare a name and shop binds it, features is "ui" and the binding is still judged.
      if (features.empty()) continue;
      if (allowed.count({source.path, cls}) != 0) {
        // Reached only by a binding that would otherwise be a violation. A row whose class has
        // since come to be declared in the binding's own folder therefore stays unused and is
        // reported as well.
        used.insert({source.path, cls});
        continue;
      }
      violations.push_back(source.path + " binds " + cls + " of " + features +
                           " (bind it in its own folder's module, or in game/)");
    }
  }
  // A lower bound on what BoundClasses found, for the same reason as the one on owners; here the
  // test goes on, so violations are still listed.
  EXPECT_GT(bindings, 900);
  // One failure for each binding, so a single run shows them all.
  for (const std::string& v : violations) ADD_FAILURE() << v;
  // The list stays narrow: an entry whose binding moved or went is taken off.
  for (const auto& entry : allowed)
    if (used.count(entry) == 0) ADD_FAILURE() << entry.first << " no longer binds " << entry.second;
}

}  // namespace
