/*
 * Builds the menu bar from one static table of menus and entries, in display order. Each menu and
 * entry starts with its language key as decimal text and carries its object name, shortcut and
 * visibility, and every entry starts disabled. Entries that have a command come back as
 * CommandAction records in top-to-bottom order, so the window can enable them once a handler
 * exists. Entries without a command stay disabled.
 */
#include "ui/main/main_menus.h"

#include "ui/common/apply_language.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace krv {

namespace {

enum class Shown { Always, Never, FactoryOnly };

// An entry without a command is still built but is returned nowhere, so nothing ever enables it,
// as with MnuViewRadio and MnuHelpContent.
struct EntryDesign {
    const char* name; // nullptr: a separator
    int key;
    const char* shortcut; // in portable text form; empty for none
    std::optional<MainCommand> command;
    Shown shown = Shown::Always;
    bool neverEnabled = false;
};

struct MenuDesign {
    const char* name;
    int key;
    std::vector<EntryDesign> entries;
};

constexpr const char* kNoKey = "";
using C = MainCommand;

// Only the null name matters here: the builder checks it first and reads none of the other fields.
const EntryDesign kSeparator{nullptr, 0, kNoKey, std::nullopt};

// The menu bar, left to right.
const std::vector<MenuDesign>& MenuDesigns() {
    // A function-local static, so the table is built once on first use and shared by every later
    // call.
    static const std::vector<MenuDesign> designs = {
        {"mnuFile",
         LanguageKey(1000),
         {
             {"mnuFileNew", LanguageKey(1001), "Ctrl+N", C::FileNew},
             {"mnuFileOpen", LanguageKey(1002), "Ctrl+O", C::FileOpen},
             {"mnuFileSave", LanguageKey(1003), "Ctrl+S", C::FileSave},
             {"mnuFileSaveAs", LanguageKey(1004), kNoKey, C::FileSaveAs},
             {"mnuFileCompare", LanguageKey(7462), kNoKey, C::FileCompare},
             kSeparator,
             {"mnuFileImportChannels", LanguageKey(6102), kNoKey, C::FileImportChannels},
             {"mnuFileExportChannels", LanguageKey(6101), kNoKey, C::FileExportChannels},
             kSeparator,
             {"mnuFilePrint", LanguageKey(1005), kNoKey, C::FilePrint},
             kSeparator,
             {"mnuFileExit", LanguageKey(1006), kNoKey, C::FileExit},
         }},
        {"MnuModel",
         LanguageKey(1060),
         {{"MnuModelInfo", LanguageKey(1061), kNoKey, C::ModelInfo}}},
        {"MnuCHEdit",
         LanguageKey(1070),
         {
             {"MnuCHCut", LanguageKey(1071), "Ctrl+X", C::ChannelCut},
             {"MnuCHCopy", LanguageKey(1072), "Ctrl+C", C::ChannelCopy},
             {"MnuCHPaste", LanguageKey(1073), "Ctrl+V", C::ChannelPaste},
             {"MnuCHDelete", LanguageKey(1074), "Del", C::ChannelDelete},
         }},
        {"mnuEdit",
         LanguageKey(1010),
         {
             {"mnuEditCH", LanguageKey(1011), kNoKey, C::EditChannel},
             {"MnuViewSetMode", LanguageKey(1021), kNoKey, C::FunctionSettings},
             {"MnuViewRadio", LanguageKey(1022), kNoKey, std::nullopt, Shown::Never},
             {"MnuViewDTMF", LanguageKey(1023), kNoKey, C::Dtmf, Shown::Never},
             {"MnuView2Tone", LanguageKey(1024), kNoKey, C::TwoTone, Shown::Never},
             {"MnuView5Tone", LanguageKey(1025), kNoKey, C::FiveTone, Shown::Never},
             // Every radio carries scan, alarm and contact book settings, so they are offered.
             {"MnuViewScan", LanguageKey(2401), kNoKey, C::Scan},
             {"MnuViewAlert", LanguageKey(2601), kNoKey, C::Alert},
             {"MnuCommBook", LanguageKey(1804), kNoKey, C::ContactBook},
             {"MnuEMg", LanguageKey(1028), kNoKey, C::EmbeddedRead},
             {"mnuTestData", LanguageKey(8001), kNoKey, C::TestData, Shown::FactoryOnly},
         }},
        {"MnuSet",
         LanguageKey(1030),
         {
             {"MnuSetCom", LanguageKey(1031), kNoKey, C::PortSettings},
             {"MnuSetLanguage", LanguageKey(1032), kNoKey, C::Language},
             {"MnuSetInit", LanguageKey(1033), kNoKey, C::InitData},
         }},
        {"mnuPro",
         LanguageKey(1040),
         {
             {"mnuProRead", LanguageKey(1041), kNoKey, C::RadioRead},
             {"MnuProWrite", LanguageKey(1042), kNoKey, C::RadioWrite},
             {"mnuProVerifyRadio", LanguageKey(7463), kNoKey, C::RadioVerify},
             {"MnuProPassWord", LanguageKey(1043), kNoKey, C::RadioPassword},
         }},
        {"MnuView",
         LanguageKey(1020),
         {
             {"MnuViewToolBar", LanguageKey(1026), kNoKey, C::ToggleToolBar},
             {"MnuViewStatusBar", LanguageKey(1027), kNoKey, C::ToggleStatusBar},
         }},
        {"MnuHelp",
         LanguageKey(1050),
         {
             {"MnuHelpContent", LanguageKey(1051), kNoKey, std::nullopt, Shown::Never},
             {"MnuHelpAbout", LanguageKey(1052), kNoKey, C::About},
             {"MnuHelpAutoTest", LanguageKey(1053), kNoKey, C::AutoTest, Shown::FactoryOnly},
         }},
    };
    return designs;
}

bool IsShown(Shown shown, bool factoryMode) {
    // Never is always hidden. FactoryOnly follows the mode: mnuTestData is visible when
    // factoryMode is true and hidden when it is false.
    return shown == Shown::Always || (shown == Shown::FactoryOnly && factoryMode);
}

} // namespace

std::vector<CommandAction> BuildMainMenus(QMenuBar& menuBar, bool factoryMode) {
    std::vector<CommandAction> commands;
    for (const MenuDesign& design : MenuDesigns()) {
        // The key's number stands as the caption, for example "1000" for mnuFile, until the
        // translation takes it over.
        QMenu* menu = menuBar.addMenu(QString::number(design.key));
        menu->setObjectName(design.name);
        // The menu's action gets the same name, so a lookup by name finds either the QMenu or its
        // action, as the later lookup of "mnuPro" does.
        menu->menuAction()->setObjectName(design.name);
        for (const EntryDesign& entry : design.entries) {
            if (!entry.name) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(QString::number(entry.key));
            action->setObjectName(entry.name);
            // An empty shortcut text yields an empty key sequence, meaning no shortcut.
            action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
            action->setVisible(IsShown(entry.shown, factoryMode));
            action->setEnabled(false); // until its command has a handler
            // Entries without a command add nothing to the returned list.
            if (entry.command)
                commands.push_back({action, *entry.command, entry.neverEnabled});
        }
    }
    return commands;
}

} // namespace krv
