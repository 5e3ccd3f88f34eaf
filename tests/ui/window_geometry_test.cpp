// The main window's place and size in the per-user settings store, kept in twips.

#include "support/ui_fixture.h"
#include "ui/common/twips.h"
#include "ui/main/frm_main.h"
#include "ui/main/window_geometry.h"

#include <QScreen>
#include <QSettings>
#include <QTest>

// Qt Test calls init before every test function, so each test builds frmMain or a bare widget
// against a fresh UiFixture and its own settings store.
class WindowGeometryTest : public QObject {
    Q_OBJECT

    std::unique_ptr<krv::test::UiFixture> fixture_;

    // Reads a value in twips from the "Settings" section. It gives -1 when the key is absent, so a
    // value that was never written cannot match an expected twips value.
    int Stored(const char* key) const {
        return fixture_->settings->GetSetting("Settings", key, -1);
    }

private slots:
    void init() { fixture_ = std::make_unique<krv::test::UiFixture>(); }

    // A twip is 1/1440 inch. At 96 dpi, 1440 twips give 96 pixels, 720 give 48, and 192 pixels
    // give 2880 twips. The pixel values are taken from the widget, so the checks hold at any
    // resolution.
    void twipsFollowTheScreenResolution() {
        QWidget widget;
        QCOMPARE(krv::TwipsToPixelsX(widget, 1440), widget.logicalDpiX());
        QCOMPARE(krv::TwipsToPixelsY(widget, 720), widget.logicalDpiY() / 2);
        QCOMPARE(krv::PixelsToTwipsX(widget, widget.logicalDpiX() * 2), 2880);
    }

    // The frame (title bar and border included) fills the available area, so the status bar
    // at the bottom is on the screen.
    void firstStartFillsTheScreenFromTheTopLeft() {
        // The fixture's settings store holds no geometry yet, so this is the first start.
        krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
        const QRect screen = window.screen()->availableGeometry();
        // A positive top margin shows the title bar is counted. Growing the client size by the
        // margins must give exactly the available area.
        const QMargins frame = krv::FrameMargins(window);
        QVERIFY(frame.top() > 0);
        QCOMPARE(window.pos(), screen.topLeft());
        QCOMPARE(window.size().grownBy(frame), screen.size());
    }

    // Every row fits into an 800 x 600 area. A frame at 700,500 sized 300 x 200 ends at 1000,700,
    // so it moves back by 200 and 100 to 500,400 and keeps its size. A frame larger than the area
    // becomes the area itself, and negative coordinates move to 0.
    void storedFrameIsBroughtOntoTheScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("fitted");
        const QRect area(0, 0, 800, 600);
        QTest::newRow("inside stays") << QRect(10, 20, 300, 200) << QRect(10, 20, 300, 200);
        QTest::newRow("too large shrinks") << QRect(0, 0, 900, 700) << area;
        QTest::newRow("off the bottom right moves back")
            << QRect(700, 500, 300, 200) << QRect(500, 400, 300, 200);
        QTest::newRow("above the top moves down")
            << QRect(-50, -30, 300, 200) << QRect(0, 0, 300, 200);
    }
    void storedFrameIsBroughtOntoTheScreen() {
        QFETCH(QRect, frame);
        QFETCH(QRect, fitted);
        // The area passed here is the same as `area` in the data function.
        QCOMPARE(krv::FitFrame(frame, QRect(0, 0, 800, 600)), fitted);
    }

    void closingStoresAndTheNextStartRestores() {
        const QRect placed(40, 30, 700, 500);
        {
            krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
            // In Qt, setGeometry places the client area and move places the frame. The move
            // afterwards makes pos() equal to placed.topLeft(), which the restored window is
            // compared against.
            window.setGeometry(placed);
            window.move(placed.topLeft());
            window.show();
            // Closing the window stores its geometry. The inner scope then destroys the window
            // before the stored values are read.
            QVERIFY(window.close());
        }
        // The probe converts pixels the same way frmMain does, so the expected twips follow the
        // screen's dpi. At 96 dpi, 700 pixels are 10500 twips.
        QWidget probe;
        QCOMPARE(Stored("MainWidth"), krv::PixelsToTwipsX(probe, 700));
        QCOMPARE(Stored("MainHeight"), krv::PixelsToTwipsY(probe, 500));
        QCOMPARE(Stored("MainLeft"), krv::PixelsToTwipsX(probe, 40));

        // The new window reads the values stored by the close above from the same settings store.
        krv::frmMain again(fixture_->app, *fixture_->paths, *fixture_->settings);
        QCOMPARE(again.pos(), placed.topLeft());
        QCOMPARE(again.size(), placed.size());
    }

    void minimisedWindowKeepsTheStoredGeometry() {
        fixture_->settings->SaveSetting("Settings", "MainLeft", 1000);
        fixture_->settings->SaveSetting("Settings", "MainTop", 2000);
        fixture_->settings->SaveSetting("Settings", "MainWidth", 9000);
        fixture_->settings->SaveSetting("Settings", "MainHeight", 6000);
        krv::frmMain window(fixture_->app, *fixture_->paths, *fixture_->settings);
        window.resize(300, 200);
        // Before closing, the window is minimised after a resize to 300 x 200. The four values
        // compared below are the ones saved before it was built, so this close leaves them as they
        // were.
        window.setWindowState(Qt::WindowMinimized);
        QVERIFY(window.close());
        QCOMPARE(Stored("MainLeft"), 1000);
        QCOMPARE(Stored("MainTop"), 2000);
        QCOMPARE(Stored("MainWidth"), 9000);
        QCOMPARE(Stored("MainHeight"), 6000);
    }

    // Width and left are written as numeric strings and height as a word. Only the height should
    // fall back to its default.
    void unreadableValueGivesTheDefault() {
        {
            QSettings raw(fixture_->settingsFile, QSettings::IniFormat);
            raw.setValue("Settings/MainHeight", "tall");
            raw.setValue("Settings/MainWidth", "1440");
            raw.setValue("Settings/MainLeft", "7200");
        }
        // The QSettings scope above has ended, so the INI file is written before this store reads
        // it.
        const krv::SettingsStore store = krv::SettingsStore::InFile(fixture_->settingsFile);
        QWidget window;
        krv::RestoreMainGeometry(window, store);
        // 7200 twips are 5 inches, which is 480 pixels at 96 dpi.
        QCOMPARE(window.x(), krv::TwipsToPixelsX(window, 7200));
        // The unreadable height gives the first-start default: title bar, client area and bottom
        // border together fill the available height.
        QCOMPARE(window.height() + krv::FrameMargins(window).top() +
                     krv::FrameMargins(window).bottom(),
                 window.screen()->availableGeometry().height());
    }
};

// QTEST_MAIN supplies main(). The .moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(WindowGeometryTest)
#include "window_geometry_test.moc"
