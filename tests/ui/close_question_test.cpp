// Closing the main window: the question about modified data, the shutdown and the other windows.

#include "app/built_in_messages.h"
#include "support/ui_fixture.h"
#include "ui/main/frm_main.h"

#include <QAction>
#include <QMenuBar>
#include <QTest>

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class CloseQuestionTest : public QObject {
    Q_OBJECT

    std::unique_ptr<krv::test::UiFixture> fixture_;

private slots:
    void init() { fixture_ = std::make_unique<krv::test::UiFixture>(); }

    void closing_data() {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("saveWorks");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("closed");
        QTest::newRow("unmodified: no question")
            << false << QMessageBox::NoButton << true << false << true;
        QTest::newRow("yes saves, then closes") << true << QMessageBox::Yes << true << true << true;
        QTest::newRow("yes, save fails: stays")
            << true << QMessageBox::Yes << false << true << false;
        QTest::newRow("no closes unsaved") << true << QMessageBox::No << true << false << true;
        QTest::newRow("cancel stays") << true << QMessageBox::Cancel << true << false << false;
    }
    void closing() {
        QFETCH(bool, modified);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, saveWorks);
        QFETCH(bool, saved);
        QFETCH(bool, closed);
        fixture_->Select(2);

        krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
        bool saveRan = false;
        bool shutdownRan = false;
        QStringList questions;
        window.SetDataHooks({[modified] { return modified; },
                             [&saveRan, saveWorks] {
                                 saveRan = true;
                                 return saveWorks;
                             },
                             {}});
        window.SetShutdownHook([&shutdownRan] { shutdownRan = true; });
        window.SetQuestionBox([&](QWidget*, const QString& text,
                                  QMessageBox::StandardButtons buttons, QMessageBox::Icon icon) {
            questions << text;
            if (buttons != (QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) ||
                icon != QMessageBox::Warning)
                qFatal("the question must offer Yes, No and Cancel with a warning");
            return answer;
        });
        window.show();

        QCOMPARE(window.close(), closed);
        QCOMPARE(questions.size(), modified ? 1 : 0);
        if (modified)
            QCOMPARE(questions.front(),
                     QString::fromStdString(krv::BuiltInMessages(
                         krv::BuiltInMessage::UnsavedChanges, fixture_->app.LanguageIndex)));
        QCOMPARE(saveRan, saved);
        QCOMPARE(shutdownRan, closed);
        QCOMPARE(window.isVisible(), !closed);
    }

    void exitAsksTheSameQuestion() {
        krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
        int asked = 0;
        window.SetDataHooks({[] { return true; }, [] { return true; }, {}});
        window.SetQuestionBox(
            [&asked](QWidget*, const QString&, QMessageBox::StandardButtons, QMessageBox::Icon) {
                ++asked;
                return QMessageBox::Cancel;
            });
        window.show();
        window.menuBar()->findChild<QAction*>("mnuFileExit")->trigger();
        QCOMPARE(asked, 1);
        QVERIFY(window.isVisible());
    }

    void closingClosesTheOtherWindowsAndShutsDownOnce() {
        QWidget other;
        other.show();
        int shutdowns = 0;
        krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
        window.SetShutdownHook([&shutdowns] { ++shutdowns; });
        window.show();
        QVERIFY(window.close());
        QVERIFY(!other.isVisible());
        window.show();
        QVERIFY(window.close());
        QCOMPARE(shutdowns, 1);
    }
};

QTEST_MAIN(CloseQuestionTest)
#include "close_question_test.moc"
