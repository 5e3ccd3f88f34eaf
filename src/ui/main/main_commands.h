#pragma once

namespace krv {

// Every command the main window's menus, toolbar and tree dispatch. The window runs its own
// (exit, language, bars, About); the others run the handler given to it, and their entries stay
// disabled until one is given.
enum class MainCommand {
    FileNew,
    FileOpen,
    FileSave,
    FileSaveAs,
    FileCompare,
    FileImportChannels,
    FileExportChannels,
    FilePrint,
    FileExit,
    ModelInfo,
    ChannelCut,
    ChannelCopy,
    ChannelPaste,
    ChannelDelete,
    EditChannel,
    FunctionSettings,
    Dtmf,
    TwoTone,
    FiveTone,
    Scan,
    Alert,
    ContactBook,
    EmbeddedRead,
    TestData,
    PortSettings,
    Language,
    InitData,
    RadioRead,
    RadioWrite,
    RadioVerify,
    RadioPassword,
    ToggleToolBar,
    ToggleStatusBar,
    About,
    AutoTest,
};

} // namespace krv
