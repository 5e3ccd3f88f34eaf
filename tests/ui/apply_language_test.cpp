// Translating a window from the keys of its controls, and translating the main window again
// after a language change.

#include "app/language_choice.h"
#include "support/ui_fixture.h"
#include "ui/common/apply_language.h"
#include "ui/main/frm_main.h"

#include <QAction>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A window with one control of every kind the translation knows, keyed or not.
struct Sample {
    // Members are built in declaration order, and each control names an owner declared above it.
    // The pages get no parent until addTab in the constructor gives them to the tab widget.
    QWidget window;
    QMenuBar* menuBar = new QMenuBar(&window);
    QMenu* menu = menuBar->addMenu("1000");
    QAction* designedEntry = menu->addAction("1001");
    // TextKey returns the control it is given, with key 1052. The text "design" is only a
    // placeholder until translation.
    QAction* taggedEntry = krv::TextKey(menu->addAction("design"), 1052);
    QAction* plainEntry = menu->addAction("Plain");
    QToolBar* toolBar = new QToolBar(&window);
    QAction* tippedButton = krv::TextKey(toolBar->addAction("new"), 1002);
    // No key and no text, so translation must leave its tooltip empty.
    QAction* bareButton = toolBar->addAction(QIcon(), QString());
    QLabel* keyedLabel = krv::TextKey(new QLabel("design", &window), 2100);
    // Its tag, set in the constructor, is not a number, so its caption must survive translation.
    QLabel* wordTagLabel = new QLabel("Design caption", &window);
    QGroupBox* frame = krv::TextKey(new QGroupBox("frame", &window), 2012);
    QLabel* nestedLabel = krv::TextKey(new QLabel("nested", frame), 2101);
    QPushButton* keyedButton = krv::TextKey(new QPushButton("ok", &window), 101);
    // Key 0 counts as no key: the text stays "Zero".
    QPushButton* zeroButton = krv::TextKey(new QPushButton("Zero", &window), 0);
    // A tooltip key changes only the tooltip; the text "tip" stays.
    QPushButton* tipButton = krv::ToolTipKey(new QPushButton("tip", &window), 1003);
    QTabWidget* tabs = new QTabWidget(&window);
    // Both keys on one page: the tab text comes from 5021 and the tab tooltip from 5028.
    QWidget* keyedPage = krv::ToolTipKey(krv::TextKey(new QWidget, 5021), 5028);
    QWidget* plainPage = new QWidget;
    // A window of its own, so its label is left alone when the owner is translated.
    QDialog* childDialog = new QDialog(&window);
    QLabel* dialogLabel = krv::TextKey(new QLabel("dialog", childDialog), 102);

    Sample() {
        krv::TextKey(&window, 1503);
        wordTagLabel->setProperty(krv::kTagProperty, "abc");
        tabs->addTab(keyedPage, "page");
        tabs->addTab(plainPage, "plain");
    }
};

} // namespace

class ApplyLanguageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<krv::test::UiFixture> fixture_;

private slots:
    // Qt Test runs init before each test slot, so every test starts with a fresh fixture in
    // English.
    void init() { fixture_ = std::make_unique<krv::test::UiFixture>(); }

    // The fixture's English texts are "E" followed by the key. An entry whose designed text is a
    // number gets that number as its key, kept in kTagProperty.
    void controlsTakeTheTextsOfTheirKeys() {
        Sample sample;
        krv::ApplyLanguage(sample.window, fixture_->app.texts);

        QCOMPARE(sample.window.windowTitle(), QString("E1503"));
        QCOMPARE(sample.menu->title(), QString("E1000"));
        QCOMPARE(sample.designedEntry->text(), QString("E1001"));
        QCOMPARE(sample.designedEntry->property(krv::kTagProperty).toString(), QString("1001"));
        QCOMPARE(sample.taggedEntry->text(), QString("E1052"));
        QCOMPARE(sample.plainEntry->text(), QString("Plain"));
        QCOMPARE(sample.tippedButton->toolTip(), QString("E1002"));
        QCOMPARE(sample.bareButton->toolTip(), QString());
        QCOMPARE(sample.keyedLabel->text(), QString("E2100"));
        QCOMPARE(sample.wordTagLabel->text(), QString("Design caption"));
        QCOMPARE(sample.frame->title(), QString("E2012"));
        QCOMPARE(sample.nestedLabel->text(), QString("E2101"));
        QCOMPARE(sample.keyedButton->text(), QString("E101"));
        QCOMPARE(sample.zeroButton->text(), QString("Zero"));
        QCOMPARE(sample.tipButton->text(), QString("tip"));
        QCOMPARE(sample.tipButton->toolTip(), QString("E1003"));
        QCOMPARE(sample.tabs->tabText(0), QString("E5021"));
        QCOMPARE(sample.tabs->tabToolTip(0), QString("E5028"));
        QCOMPARE(sample.tabs->tabText(1), QString("plain"));
        // A window of its own is translated when it loads, not with its owner.
        QCOMPARE(sample.dialogLabel->text(), QString("dialog"));
    }

    void fontComesFromTheLanguage() {
        Sample sample;
        krv::ApplyLanguage(sample.window, fixture_->app.texts);
        QCOMPARE(sample.window.font().family(), QString(fixture_->kEnglishFont));
        QCOMPARE(sample.window.font().pointSize(), fixture_->kEnglishFontSize);
        QCOMPARE(sample.keyedLabel->font().pointSize(), fixture_->kEnglishFontSize);
        QCOMPARE(sample.menu->font().pointSize(), fixture_->kEnglishFontSize);

        // Language 2 is the fixture's Chinese, whose texts are "中" followed by the key.
        fixture_->Select(2);
        krv::ApplyLanguage(sample.window, fixture_->app.texts);
        QCOMPARE(sample.window.font().family(), QString(fixture_->kChineseFont));
        QCOMPARE(sample.nestedLabel->font().pointSize(), fixture_->kChineseFontSize);
        QCOMPARE(sample.menu->font().pointSize(), fixture_->kChineseFontSize);
    }

    // The second translation still finds every key, the moved menu keys and the tooltip keys
    // included.
    void translatingAgainUsesTheKeptKeys() {
        Sample sample;
        krv::ApplyLanguage(sample.window, fixture_->app.texts);
        fixture_->Select(2);
        krv::ApplyLanguage(sample.window, fixture_->app.texts);
        QCOMPARE(sample.menu->title(), QString("中1000"));
        QCOMPARE(sample.designedEntry->text(), QString("中1001"));
        QCOMPARE(sample.tippedButton->toolTip(), QString("中1002"));
        QCOMPARE(sample.bareButton->toolTip(), QString());
        QCOMPARE(sample.tipButton->toolTip(), QString("中1003"));
        QCOMPARE(sample.tabs->tabToolTip(0), QString("中5028"));
        QCOMPARE(sample.wordTagLabel->text(), QString("Design caption"));
    }

    // An unknown key replaces the old text with an empty one instead of keeping it.
    void missingKeyGivesAnEmptyText() {
        QWidget window;
        auto* label = krv::TextKey(new QLabel("design", &window), 4242);
        krv::ApplyLanguage(window, fixture_->app.texts);
        QCOMPARE(label->text(), QString());
    }

    // Switching to Chinese and back translates the whole main window both times.
    void mainWindowFollowsEverySwitch() {
        krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
        // Chinese, English and Chinese again: both directions, and one language repeated.
        for (const std::int16_t language : {2, 1, 2}) {
            fixture_->Select(language);
            window.Form_ReLoad();
            int menuEntries = 0;
            for (QAction* title : window.menuBar()->actions()) {
                QCOMPARE(title->text(), fixture_->Text(title->property(krv::kTagProperty).toInt()));
                for (QAction* entry : title->menu()->actions()) {
                    if (entry->isSeparator())
                        continue;
                    QCOMPARE(entry->text(),
                             fixture_->Text(entry->property(krv::kTagProperty).toInt()));
                    ++menuEntries;
                }
            }
            // The count of non-separator entries over all menus, so a lost or extra entry fails
            // the test.
            QCOMPARE(menuEntries, 37);
            auto* toolBar = window.findChild<QToolBar*>("tbToolBar");
            QCOMPARE(toolBar->findChild<QAction*>("TNewFile")->toolTip(), fixture_->Text(1001));
            QCOMPARE(toolBar->findChild<QAction*>("TAbout")->toolTip(), fixture_->Text(1052));
            QCOMPARE(toolBar->findChild<QAction*>("TCommPort")->toolTip(), QString());
            const auto* tree = window.findChild<QTreeWidget*>("tvTreeView");
            QCOMPARE(tree->topLevelItem(0)->child(1)->text(0), fixture_->Text(5021));
            // "[*]" is Qt's placeholder for the window-modified mark.
            QVERIFY(window.windowTitle().endsWith("[" + fixture_->Text(2012) + ":new.dat][*]"));
        }
    }

    // Qt's own texts, such as the standard buttons of message boxes, follow the main window
    // into each language.
    // Toolbar tooltips reuse the menu captions of the shipped language files without their
    // access keys: "Read from Radio", not "&Read from Radio" or "从对讲机读取(&R)".
    void toolbarTooltipsShowNoAccessKeys() {
        // Uses the shipped language files with a fresh AppState for each language, not the
        // fixture's test texts.
        const krv::ProgramPaths shipped = krv::test::ShippedProgramFolder();
        for (const std::int16_t language : {1, 2}) {
            krv::AppState app;
            krv::SelectLanguage(app, shipped, language);
            krv::frmMain window(app, shipped, *fixture_->settings);
            int tips = 0;
            for (const QAction* button : window.findChild<QToolBar*>("tbToolBar")->actions()) {
                QVERIFY2(!button->toolTip().contains('&'), qPrintable(button->toolTip()));
                tips += !button->toolTip().isEmpty();
            }
            // More than five non-empty tooltips are required, so the check cannot pass on empty
            // tooltips alone.
            QVERIFY(tips > 5);
        }
    }

    void messageBoxButtonsFollowEverySwitch() {
        // A throwaway translator only checks that Qt's Chinese translation can be loaded.
        if (!QTranslator().load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("Qt's Chinese translation is not installed");
        krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
        const std::pair<std::int16_t, QString> switches[] = {{2, "确定"}, {1, "OK"}, {2, "确定"}};
        for (const auto& [language, ok] : switches) {
            fixture_->Select(language);
            window.Form_ReLoad();
            // A new box each round, so its buttons take their texts under the current language.
            QMessageBox box(QMessageBox::Information, "", "", QMessageBox::Ok);
            QCOMPARE(box.button(QMessageBox::Ok)->text(), ok);
        }
        fixture_->Select(1);
        window.Form_ReLoad(); // the later tests expect Qt's English texts
    }
};

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(ApplyLanguageTest)
#include "apply_language_test.moc"
