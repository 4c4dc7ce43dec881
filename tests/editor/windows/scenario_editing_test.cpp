// The editor's windows driven as a user would: a world generated and painted with every brush, a unit and a wonder
// changed, the scenario saved, and the game's loader finding every change.

#include "base/path_resolver.h"
#include "core/scenario/scenario.h"
#include "editor/dialogs/scenario_properties_dialog.h"
#include "editor/main_frame.h"
#include "editor/map/art_sheets.h"
#include "editor/map/map_view.h"
#include "editor/pages/rules_page.h"
#include "editor/pages/rules_sheet.h"
#include "tests/support/temp_folder.h"

#include "base/files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace editor {
namespace {

using core::TerrainType;
using core::TilePos;

// Positions of pages in the rules sheet, counted from 0. The chooser on the pages toolbar uses the
// same numbers.
constexpr int kUnitsPage = 13;
constexpr int kImprovementsPage = 10;

/// Answers the next message box with a button, and remembers its text.
class BoxAnswerer {
public:
    // Create it before the call that opens the box: that call blocks in the box's own event loop,
    // and it is this loop that runs the timer. The timer holds a pointer to this object, so the
    // object has to live until the box is answered.
    explicit BoxAnswerer(QMessageBox::StandardButton button)
    {
        QTimer::singleShot(0, [this, button] { answer(button); });
    }

    // Stays empty until a box has been answered, so comparing it with the expected text also
    // catches a box that never came.
    QString text;

private:
    void answer(QMessageBox::StandardButton button)
    {
        // The cast gives null both when nothing modal is open and when the open window is some
        // other dialog. In either case it tries again after 10 ms, so a box that follows a name
        // dialog is still found.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, [this, button] { answer(button); });
            return;
        }
        text = box->text();
        // A box without the wanted button is closed with that button's code as its result, so that
        // the test does not hang in it.
        box->button(button) ? box->button(button)->click() : box->done(button);
    }
};

/// Types a name into the next name dialog and confirms it.
void answerNameDialog(const QString& name)
{
    // Tries again on each turn of the event loop until a dialog is open. The name is captured by
    // value, as the caller's string may be gone by the time the timer fires.
    QTimer::singleShot(0, [name] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return answerNameDialog(name);
        dialog->findChild<QLineEdit*>()->setText(name);
        dialog->accept();
    });
}

// Gives every test a shown main window with a new scenario, a temporary user folder and the real
// data folder. Tests reach the document, map and view through the window, as the editor does. A
// dialog opened by a call blocks that call, so whatever answers the dialog is queued on a timer
// beforehand.
class ScenarioEditingTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Qt chooses its platform when the application object is made, so this has to be set
        // before that. With the offscreen platform no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to argc and the pointer to argv for its whole life, so
        // neither may be a local that ends with this function.
        static int argc = 1;
        static char name[] = "editor_windows_tests";
        static char* argv[] = {name, nullptr};
        QStandardPaths::setTestModeEnabled(true);
        // Each test runs in its own process, often several at once: each keeps its own settings (recent files,
        // window layout), so that none sees what another has just stored.
        static QTemporaryDir settingsFolder;
        // A path set here does not reach QSettings objects that already exist, so it comes before
        // the application and any window.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder.path());
        application = std::make_unique<QApplication>(argc, argv);
        QApplication::setOrganizationName(QStringLiteral("KORVETH-tests"));
    }
    /// Before the statics that Qt leaves go away.
    static void TearDownTestSuite() { application.reset(); }

    // Qt allows one application object at a time, and widgets need it. It is therefore made once
    // for the suite, before the first fixture and its window.
    static inline std::unique_ptr<QApplication> application;

    // The window is shown and waited for because tests send it mouse events, move the focus and
    // take pictures of it. Start is given no file, which leaves an untitled scenario on the
    // default rules.
    ScenarioEditingTest()
    {
        frame.resize(1280, 900);
        frame.show();
        EXPECT_TRUE(frame.Start({}));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    COrv3EditDoc& document() { return frame.Document(); }
    CEditMap& map() { return document().Map(); }
    COrv3EditView& view() { return frame.View(); }

    /// The viewport point at the centre of a tile, or at a corner between tiles; scrolls it into view first.
    QPoint pointOf(TilePos pos)
    {
        // A tile is 128 wide and 64 high, and one step in x or y moves it by half of that. A map
        // that does not wrap is drawn 64 further left. There tile (10, 10) has its centre at 640 -
        // 64 + 64 = 640 across and 320 + 32 = 352 down; on a wrapping map it is at 704.
        const int u = map().wrapsX() ? 0 : 64;
        const QPoint logical(64 * pos.x - u + 64, 32 * pos.y + 32);
        view().horizontalScrollBar()->setValue(std::max(0, logical.x() - 300));
        view().verticalScrollBar()->setValue(std::max(0, logical.y() - 300));
        // The bars are read back rather than assuming the values just set, since a scroll bar
        // holds a value to its range. Near an edge of the map the point then lies elsewhere than
        // 300 from the viewport's corner.
        return logical - QPoint(view().horizontalScrollBar()->value(), view().verticalScrollBar()->value());
    }

    // The nudge moves the press away from the tile's centre, which is how a test aims at a corner.
    // The position is worked out before the press, and press and release share it, so the click is
    // no drag.
    void click(TilePos pos, QPoint nudge = {})
    {
        const QPoint at = pointOf(pos) + nudge;
        QTest::mousePress(view().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view().viewport(), Qt::LeftButton, {}, at);
    }

    /// A land tile whose neighbours within two steps are all land and bare.
    TilePos inlandTile()
    {
        for (int index = 0; index < map().tileCount(); ++index) {
            const TilePos pos = map().positionOf(index);
            const bool inland = !map().spiral(pos, core::kNeighbourhood).any([&](TilePos near) {
                const core::Tile& tile = map().tileAt(near);
                return tile.isWater() || tile.isHillsOrMountains() || tile.hasResource() || tile.isStartingLocation() ||
                       tile.hasRiver() || tile.hasGoodyHut() || tile.hasBarbarianCamp();
            });
            // Keeping more than eight away from the top and left lets the tests step to neighbours
            // such as (-1, -1) and (-2, 0) without leaving the map there.
            if (inland && pos.y > 8 && pos.x > 8)
                return pos;
        }
        // Records the failure without ending the test, which goes on with tile (0, 0).
        ADD_FAILURE() << "no inland tile";
        return {};
    }

    // Finds the first tile whose surroundings are Ocean throughout; Coast does not count. This
    // leaves room for a 3x3 brush that touches no land.
    TilePos openSea()
    {
        for (int index = 0; index < map().tileCount(); ++index) {
            const TilePos pos = map().positionOf(index);
            if (pos.y > 8 && pos.x > 8 && !map().spiral(pos, core::spiralCount[3]).any([&](TilePos near) {
                    return map().tileAt(near).terrain() != TerrainType::Ocean;
                }))
                return pos;
        }
        ADD_FAILURE() << "no open sea";
        return {};
    }

    // Finds the number box by the label shown on the page. Only the control changes here: the
    // record gets the value later, when the item is left or the sheet is closed. The assertion
    // ends this helper but not the test that called it.
    void setSpin(CRulesPage& page, const QString& label, int value)
    {
        auto* spin = qobject_cast<QSpinBox*>(page.ControlOf(label));
        ASSERT_NE(spin, nullptr) << label.toStdString();
        spin->setValue(value);
    }

    // The order of these three members matters: the resolver takes the folder's path, and the
    // window takes the resolver. They are destroyed the other way round, so the window goes while
    // its folder still exists.
    test::TempFolder folder;
    const base::PathResolver files{folder.path(), base::PathResolver::defaultDataFolder()};
    CMainFrame frame{files};
};

TEST_F(ScenarioEditingTest, AWorldPaintedWithEveryBrushAndChangedRulesReachTheGame)
{
    // Custom rules, then a small world.
    document().ToggleUseDefaultRules();
    ASSERT_FALSE(document().UsesDefaultRules());
    map().characteristics.worldSize = 0;
    ASSERT_TRUE(map().ResetToWorldSize());
    map().Generate(4242);
    // The map was rebuilt and generated directly, not through a brush, so the test marks the
    // section itself. The view is then reset, since the points to click are worked out from its
    // scroll bars.
    document().SetSectionModified(kMapModified, true);
    view().ResetView();

    // Terrain: a 3x3 brush of desert in the open sea.
    const TilePos sea = openSea();
    view().SelectBrushItem(BrushKind::Terrain, static_cast<int>(TerrainType::Desert), QStringLiteral("Desert"));
    view().SetBrushSize(1);
    click(sea);
    EXPECT_EQ(map().tileAt(sea).terrain(), TerrainType::Desert);
    // This tile was not clicked; it turns to desert because the brush covers the neighbours too.
    // wrap brings the position back onto the map should it cross the seam.
    EXPECT_EQ(map().tileAt(map().wrap(sea + TilePos{1, 1})).terrain(), TerrainType::Desert);

    // A resource that the ground allows, a start and a river of two segments on an inland tile.
    const TilePos land = inlandTile();
    const core::Terrain& ground = document().Rules().terrain(map().tileAt(land).terrain());
    int good = 0;
    // The bound ends the search when no good is allowed on this ground, and the assertion after it
    // then stops the test.
    while (good < document().Rules().goodCount() && !ground.permits(good))
        ++good;
    ASSERT_LT(good, document().Rules().goodCount());
    view().SelectBrushItem(BrushKind::Resource, good, {});
    click(land);
    EXPECT_EQ(map().tileAt(land).resource(), good);

    // Adding (1, 1) keeps x + y even, so the result is again a tile: the neighbour to the
    // south-east.
    const TilePos start = map().wrap(land + TilePos{1, 1});
    view().SelectBrushItem(BrushKind::Overlay, static_cast<int>(core::Overlay::StartingLocation), {});
    click(start);
    EXPECT_TRUE(map().tileAt(start).isStartingLocation());

    // The west corners of two diagonal neighbours: the first begins a river, the second joins it over the edge
    // between them.
    const TilePos riverTile = map().wrap(land + TilePos{-1, -1});
    view().SelectBrushItem(BrushKind::Overlay, static_cast<int>(core::Overlay::River), {});
    // The west corner lies 64 left of the centre, so 60 left falls just inside the tile, beside
    // that corner.
    click(riverTile, QPoint(-60, 0));
    EXPECT_FALSE(map().tileAt(riverTile).hasRiver());
    click(land, QPoint(-60, 0));
    EXPECT_TRUE(map().tileAt(riverTile).hasRiverTowards(core::kSouthWest));
    EXPECT_TRUE(map().tileAt(map().wrap(land + TilePos{-2, 0})).hasRiverTowards(core::kNorthEast));

    // A unit's attack and a wonder's cost, through their pages.
    const int wonder = [&] {
        for (int index = 0; index < document().Rules().buildingCount(); ++index) {
            if (document().Rules().buildings[static_cast<std::size_t>(index)].isWonder())
                return index;
        }
        return 0;
    }();
    ASSERT_TRUE(document().Rules().buildings[static_cast<std::size_t>(wonder)].isWonder());
    {
        // The sheet has a scope of its own: it has been accepted and is gone before the document
        // is checked and saved.
        CPropSheetRules sheet(document(), &frame);
        sheet.show();
        sheet.SetStartPage(kUnitsPage);
        CRulesPage& units = sheet.Page(kUnitsPage);
        ASSERT_TRUE(units.ShowItem(2));
        setSpin(units, QStringLiteral("Attack:"), 17);
        // Changes page while the attack is merely typed in; the new value has to outlast the
        // change and reach the rules all the same.
        sheet.SetStartPage(kImprovementsPage);
        CRulesPage& buildings = sheet.Page(kImprovementsPage);
        ASSERT_TRUE(buildings.ShowItem(wonder));
        setSpin(buildings, QStringLiteral("Cost:"), 321);
        sheet.accept();
    }
    EXPECT_EQ(document().Rules().unitTypes[2].attack, 17);
    EXPECT_TRUE(document().IsSectionModified(kRulesModified));

    const std::string path = folder / "Painted.bic";
    ASSERT_TRUE(document().SaveBic(path));

    // A separate scenario loads the file by its name through the same folders, so the checks below
    // see what was written and read, not what the document holds in memory.
    core::Scenario game(files);
    ASSERT_EQ(game.loadSequence("Painted.bic"), core::ScenarioResult::Ok) << game.problem;
    EXPECT_FALSE(game.usesDefaultRules);
    EXPECT_EQ(game.unitTypes[2].attack, 17);
    EXPECT_EQ(game.buildings[static_cast<std::size_t>(wonder)].cost, 321);
    EXPECT_EQ(game.map.tileAt(sea).terrain(), TerrainType::Desert);
    EXPECT_EQ(game.map.tileAt(land).resource(), good);
    EXPECT_TRUE(game.map.tileAt(start).isStartingLocation());
    // All the river flags are compared, not just the side painted above, so a segment lost or
    // added on the way would show.
    EXPECT_EQ(game.map.tileAt(riverTile).riverFlags(), map().tileAt(riverTile).riverFlags());
}

// Painting terrain and checking goods are separate steps: the brush may leave a good on ground
// that forbids it, and the closing of the rules sheet puts that right.
TEST_F(ScenarioEditingTest, ATerrainStrokeKeepsTheResourcesAndClosingTheRulesSheetChecksThem)
{
    map().characteristics.worldSize = 0;
    ASSERT_TRUE(map().ResetToWorldSize());
    view().ResetView();
    const core::RuleSet& rules = document().Rules();

    // A good that grassland allows and desert does not, placed on grassland.
    int good = 0;
    while (good < rules.goodCount() &&
           (!rules.terrain(TerrainType::Grassland).permits(good) || rules.terrain(TerrainType::Desert).permits(good)))
        ++good;
    ASSERT_LT(good, rules.goodCount());
    const TilePos land{20, 20};
    // The map is sea after the reset, so the ground for the good is painted first.
    view().SelectBrushItem(BrushKind::Terrain, static_cast<int>(TerrainType::Grassland), {});
    click(land);
    view().SelectBrushItem(BrushKind::Resource, good, {});
    click(land);
    ASSERT_EQ(map().tileAt(land).resource(), good);

    // Desert painted over it changes the ground and leaves the good where it was.
    view().SelectBrushItem(BrushKind::Terrain, static_cast<int>(TerrainType::Desert), {});
    click(land);
    EXPECT_EQ(map().tileAt(land).terrain(), TerrainType::Desert);
    EXPECT_EQ(map().tileAt(land).resource(), good);

    // The rules sheet, once closed, takes off the goods that their ground no longer allows.
    document().SetUseDefaultRules(false);
    // Queued before the signal below, because the sheet it opens is modal and the call does not
    // return until something closes it.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    // Sent by hand because activated tells of a choice by the user; setting the index from code
    // does not send it.
    emit frame.findChild<QToolBar*>(QStringLiteral("pages"))->findChild<QComboBox*>()->activated(kUnitsPage);
    EXPECT_EQ(map().tileAt(land).resource(), -1);
}

TEST_F(ScenarioEditingTest, TheWheelWithShiftScrollsAcrossByTheSystemsLinesAtMostAPage)
{
    // The last size in the rules is taken for its width. The assertion on the bar's range makes
    // sure it is wide enough for moves of a page in both directions.
    map().characteristics.worldSize = document().Rules().worldSizeCount() - 1;
    ASSERT_TRUE(map().ResetToWorldSize());
    view().ResetView();
    QScrollBar* across = view().horizontalScrollBar();
    const int page = across->pageStep();
    ASSERT_GT(across->maximum(), 4 * page);
    // This setting belongs to the whole application, so it is kept here and put back at the end of
    // the test.
    const int lines = QApplication::wheelScrollLines();
    struct Case {
        int lines;
        int delta;
        int moved;
    };
    // A notch is a turn of 120; forward moves left. One line forward is taken as the page it asks for.
    const Case cases[] = {{3, 120, -384},  {3, -120, 384},   {1, -120, 128},
                          {1, 120, -page}, {12, 120, -page}, {3, 240, -768}};
    // A line is 128 wide, so three lines make 384 for a notch, and a turn of 240, which is two
    // notches, moves 768. Twelve lines would make 1536, which is cut to a page. One line backward
    // stays at 128.
    for (const Case& item : cases) {
        SCOPED_TRACE(testing::Message() << item.lines << " lines, " << item.delta);
        QApplication::setWheelScrollLines(item.lines);
        // Two pages in from the left, so that no move is shortened by an end of the bar.
        across->setValue(2 * page);
        const QPoint at(200, 200);
        // The turn is given on the vertical axis, as a plain wheel sends it; it is the Shift key
        // that makes it scroll across.
        QWheelEvent wheel(at, view().viewport()->mapToGlobal(at), {}, {0, item.delta}, Qt::NoButton, Qt::ShiftModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view().viewport(), &wheel);
        EXPECT_EQ(across->value() - 2 * page, item.moved);
    }
    QApplication::setWheelScrollLines(lines);
}

TEST_F(ScenarioEditingTest, OffTheMapThePositionPaneGoesOnCountingAndTheTerrainPaneKeepsItsName)
{
    map().characteristics.worldSize = 0;
    ASSERT_TRUE(map().ResetToWorldSize());
    view().ResetView();
    // Finds a pane by the start of its text, because the status bar's labels are told apart by
    // nothing else here. The pointers are kept for later, when the texts have changed.
    const auto paneStartingWith = [&](const QString& start) -> QLabel* {
        for (QLabel* label : frame.statusBar()->findChildren<QLabel*>())
            if (label->text().startsWith(start))
                return label;
        return nullptr;
    };
    const QPoint onMap = pointOf({10, 10});
    QTest::mouseMove(view().viewport(), onMap);
    QLabel* position = paneStartingWith(QStringLiteral("X:"));
    QLabel* terrain = paneStartingWith(QStringLiteral("Ocean"));
    ASSERT_NE(position, nullptr);
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(position->text(), QStringLiteral("X:10,Y:10"));
    EXPECT_TRUE(position->isEnabled());
    EXPECT_TRUE(terrain->isEnabled());
    // Takes a picture of the pane with its text and one without, and puts the text back. Equal
    // pictures mean that the text is not being drawn, even though text() still returns it.
    const auto looksBlank = [](QLabel* pane) {
        const QImage shown = pane->grab().toImage();
        const QString text = pane->text();
        pane->setText(QString());
        const QImage blank = pane->grab().toImage();
        pane->setText(text);
        return shown == blank;
    };
    // Shows that the comparison can tell the two apart while the pane is enabled; without this the
    // checks at the end could pass for the wrong reason.
    EXPECT_FALSE(looksBlank(position));

    // Scrolled to the bottom, just above the bottom edge: the half row below the last tiles, whose tile is
    // counted on past the map.
    view().horizontalScrollBar()->setValue(0);
    view().verticalScrollBar()->setValue(view().verticalScrollBar()->maximum());
    const int u = map().wrapsX() ? 0 : 64;
    // The last row of tiles ends at 32 * (height + 1), and this point is 8 above that. It lies 24
    // left of and 8 above the centre of tile (10, height), well within its diamond, so that is the
    // tile counted. Only the vertical bar is subtracted, as the horizontal one stands at 0.
    const QPoint below(128 * 5 + 40 - u, 32 * (map().height + 1) - 8 - view().verticalScrollBar()->value());
    QTest::mouseMove(view().viewport(), below);
    EXPECT_EQ(position->text(), QStringLiteral("X:10,Y:%1").arg(map().height));
    EXPECT_FALSE(position->isEnabled());
    // There is no terrain under the pointer now, so the pane holds on to the last name and is
    // merely disabled.
    EXPECT_EQ(terrain->text(), QStringLiteral("Ocean"));
    EXPECT_FALSE(terrain->isEnabled());
    // Greyed out, a pane keeps its text but shows none of it.
    EXPECT_TRUE(looksBlank(position));
    EXPECT_TRUE(looksBlank(terrain));
}

TEST_F(ScenarioEditingTest, AStartIsLabelledInDarkLettersOnGreen)
{
    map().characteristics.worldSize = 0;
    ASSERT_TRUE(map().ResetToWorldSize());
    const TilePos start{10, 10};
    map().tileAt(start).setOverlay(core::Overlay::StartingLocation);
    view().ResetView();
    // pointOf gives the tile's centre; half a tile back from it is the corner of the tile's
    // rectangle, from which the label is placed.
    const QPoint anchor = pointOf(start) - QPoint(64, 32);
    const QImage shot = view().viewport()->grab().toImage();

    const QFontMetrics metrics = view().viewport()->fontMetrics();
    // One line of text at the foot of the tile's 128 x 64 rectangle. The label's own rectangle is
    // then worked out with the viewport's font, so the pixel counts do not depend on the font in
    // use.
    const QRect box(anchor.x(), anchor.y() + 64 - metrics.height(), 128, metrics.height());
    const QRect label = metrics.boundingRect(box, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Player Start"));
    int green = 0;
    int dark = 0;
    int light = 0;
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            const QColor pixel = shot.pixelColor(x, y);
            // Each comparison adds 1 when it holds. The green has a lightness of 73, halfway
            // between its largest and smallest parts, 135 and 11, so it counts as neither dark nor
            // light.
            green += pixel == QColor(11, 135, 29);
            dark += pixel.lightness() < 40;
            light += pixel.lightness() > 200;
        }
    }
    // Green has to fill more than half of the label, and some dark pixels must be there for the
    // letters. A single light pixel would mean light lettering or a background showing through.
    EXPECT_GT(green, label.width() * label.height() / 2);
    EXPECT_GT(dark, 0);
    EXPECT_EQ(light, 0);
}

TEST_F(ScenarioEditingTest, AResourceIsItsIconCellAlone)
{
    map().characteristics.worldSize = 0;
    ASSERT_TRUE(map().ResetToWorldSize());
    const TilePos tile{10, 10};
    view().ResetView();
    const QPoint anchor = pointOf(tile) - QPoint(64, 32);
    // Grabbed before the good is placed and without scrolling in between, so that the pictures
    // differ by the good alone.
    QImage expected = view().viewport()->grab().toImage();

    // The two images share their pixels at first; painting on expected gives it a copy of its own
    // and leaves this one as it was.
    const QImage bare = expected;
    map().PlaceGood(tile, 0);
    const QImage shot = view().viewport()->grab().toImage();
    {
        // The icon's cell drawn once, 40 across and 8 down from the tile's corner, over the bare tile.
        QPainter painter(&expected);
        view().Art().draw(painter, {core::ArtSet::Resources, 0, document().Rules().goods[0].icon},
                          anchor + QPoint(40, 8));
    }
    // Without this check the test would pass if the icon were drawn neither by the view nor by the
    // painter.
    EXPECT_TRUE(shot != bare);
    EXPECT_TRUE(shot == expected);
}

TEST_F(ScenarioEditingTest, MissingArtIsReportedOncePerFileAndOnlyForTheFilesTheMapDraws)
{
    test::TempFolder empty;
    ArtSheets art;
    QStringList reported;
    // Both folders are the same empty one, so no sheet can be found and every attempt to load one
    // reaches the callback.
    art.load(base::PathResolver{empty.path(), empty.path()}, [&](const QString& text) { reported << text; });
    QStringList files;
    // Cuts the file name out of each message: what follows "Could not open file: " and comes
    // before ". Check".
    for (const QString& text : reported)
        files << text.section(QStringLiteral("Could not open file: "), 1).section(QStringLiteral(". Check"), 0, 0);
    // The thirty-five files of the terrain art, each once, and the resource icons with their shade.
    EXPECT_EQ(files.size(), 37) << files.join('\n').toStdString();
    // A set drops repeats, so equal sizes mean that no file was reported twice.
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()).size(), files.size());
    EXPECT_FALSE(files.contains(QStringLiteral("Art\\Terrain\\FogOfWar.pcx")));
    EXPECT_TRUE(files.contains(QStringLiteral("Art\\Terrain\\TerrainBuildings.PCX")));
}

TEST_F(ScenarioEditingTest, ClearingTheMapAtItsOwnSizeKeepsTheViewWhereItWas)
{
    map().characteristics.worldSize = document().Rules().worldSizeCount() - 1;
    ASSERT_TRUE(map().ResetToWorldSize());
    view().ResetView();
    // Clears the marks first, so that the mark checked below can come only from clearing the map.
    document().SetSectionModified(kAllModified, false);
    view().horizontalScrollBar()->setValue(640);
    view().verticalScrollBar()->setValue(320);

    // The clear command asks for its settings in a dialog. Accepting it untouched keeps the size,
    // which is the case where the scroll position has to stay.
    QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept(); });
    view().OnMapClear();
    EXPECT_TRUE(document().IsSectionModified(kMapModified));
    EXPECT_EQ(view().horizontalScrollBar()->value(), 640);
    EXPECT_EQ(view().verticalScrollBar()->value(), 320);
    document().SetSectionModified(kAllModified, false);
}

TEST_F(ScenarioEditingTest, AValueOutOfRangeIsRefusedWithTheRangeItMustKeepTo)
{
    document().ToggleUseDefaultRules();
    const int attack = document().Rules().unitTypes[1].attack;
    CPropSheetRules sheet(document(), &frame);
    sheet.show();
    sheet.SetStartPage(kUnitsPage);
    CRulesPage& units = sheet.Page(kUnitsPage);
    ASSERT_TRUE(units.ShowItem(1));
    // The box itself takes 5000; the range is checked when the item is left.
    setSpin(units, QStringLiteral("Attack:"), 5000);
    BoxAnswerer refusal(QMessageBox::Ok);
    // Leaving the item is refused as a whole: the page stays on item 1, and the record keeps its
    // former attack.
    EXPECT_FALSE(units.ShowItem(2));
    EXPECT_EQ(refusal.text, QStringLiteral("Please enter an integer between 0 and 1000."));
    EXPECT_EQ(units.CurrentItem(), 1);
    EXPECT_EQ(document().Rules().unitTypes[1].attack, attack);
}

TEST_F(ScenarioEditingTest, ANumberOutOfRangeFromAFileIsRefusedUntilItIsMended)
{
    document().ToggleUseDefaultRules();
    // Written straight into the rules before the sheet is built, as if a file had brought them.
    document().Rules().unitTypes[1].attack = 5000;
    document().Rules().unitTypes[1].defence = -3;
    CPropSheetRules sheet(document(), &frame);
    sheet.show();
    sheet.SetStartPage(kUnitsPage);
    CRulesPage& units = sheet.Page(kUnitsPage);
    ASSERT_TRUE(units.ShowItem(1));
    // Every number is checked as the item is left, whether or not it was changed, the first in the page's order first.
    for (const QString& label : {QStringLiteral("Attack:"), QStringLiteral("Defense:")}) {
        SCOPED_TRACE(label.toStdString());
        BoxAnswerer refusal(QMessageBox::Ok);
        // Attack is refused in the first round. Once it is mended, the second round gets as far as
        // Defense, so each round shows one message, for one field.
        EXPECT_FALSE(units.ShowItem(2));
        EXPECT_EQ(refusal.text, QStringLiteral("Please enter an integer between 0 and 1000."));
        EXPECT_EQ(units.CurrentItem(), 1);
        // Still 5000 in the second round, although the box has shown 7 since the first: nothing of
        // the item is stored until all its numbers pass.
        EXPECT_EQ(document().Rules().unitTypes[1].attack, 5000);
        setSpin(units, label, 7);
    }
    EXPECT_TRUE(units.ShowItem(2));
    EXPECT_EQ(document().Rules().unitTypes[1].attack, 7);
    EXPECT_EQ(document().Rules().unitTypes[1].defence, 7);
}

TEST_F(ScenarioEditingTest, ANumberWhoseControlIsDisabledIsStillKeptWithinItsRange)
{
    document().ToggleUseDefaultRules();
    // Without a required improvement the count of required buildings cannot be edited; its range is 1 to 25.
    for (const auto& [held, kept] : {std::pair{0, 1}, std::pair{40, 25}, std::pair{3, 3}}) {
        SCOPED_TRACE(held);
        // Each round puts its own count into the record and then builds a new sheet, which shows
        // the record as it now stands. The pairs are the count held and the count kept: 0 rises to
        // 1, 40 falls to 25, and 3 stays.
        core::Building& building = document().Rules().buildings[1];
        building.requiredBuilding = -1;
        building.requiredBuildingCount = held;
        CPropSheetRules sheet(document(), &frame);
        sheet.show();
        sheet.SetStartPage(kImprovementsPage);
        CRulesPage& improvements = sheet.Page(kImprovementsPage);
        ASSERT_TRUE(improvements.ShowItem(1));
        EXPECT_FALSE(improvements.ControlOf(QStringLiteral("Num. Req. Bldgs.:"))->isEnabled());
        // With its control disabled the user could not mend the number, so leaving the item
        // succeeds and the number is moved to the nearest end of its range, with no message.
        EXPECT_TRUE(improvements.ShowItem(2));
        EXPECT_EQ(document().Rules().buildings[1].requiredBuildingCount, kept);
        sheet.accept();
    }
}

TEST_F(ScenarioEditingTest, AnImprovementCannotBeMadeToRequireItselfThroughAChain)
{
    document().ToggleUseDefaultRules();
    std::vector<core::Building>& buildings = document().Rules().buildings;
    ASSERT_GE(buildings.size(), 5u);
    // Wipes the requirements that the default rules bring, so that the only chains are those set
    // up below.
    for (core::Building& building : buildings)
        building.requiredBuilding = core::kNone;
    buildings[1].requiredBuilding = 2;
    // A loop that a file brought, which does not pass through the improvement being edited.
    buildings[3].requiredBuilding = 4;
    buildings[4].requiredBuilding = 3;
    const auto name = [&](int index) {
        return QString::fromStdString(buildings[static_cast<std::size_t>(index)].name);
    };

    // Starts from an unmarked document, so that IsModified below tells of the choices alone.
    document().SetSectionModified(kRulesModified, false);
    CPropSheetRules sheet(document(), &frame);
    sheet.show();
    sheet.SetStartPage(kImprovementsPage);
    CRulesPage& page = sheet.Page(kImprovementsPage);
    ASSERT_TRUE(page.ShowItem(2));
    auto* required = qobject_cast<QComboBox*>(page.ControlOf(QStringLiteral("Improvement/Wonder:")));
    ASSERT_NE(required, nullptr);
    const auto choose = [&](int building) {
        // Entry 0 is None, so building n stands at entry n + 1. The signal is sent by hand because
        // setting the index does not send activated.
        required->setCurrentIndex(building + 1);
        emit required->activated(building + 1);
    };

    struct Case {
        int chosen;
        QString refusal;
    };
    const std::vector<Case> cases = {
        {2, name(2) + " cannot require itself."},
        {1, QStringLiteral("%1 cannot require %2 because %2 requires %1.").arg(name(2), name(1))},
    };
    // Building 2 is the one shown. Choosing 2 makes it require itself, and choosing 1 closes a
    // ring, since 1 already requires 2. A refused choice has to leave both the box and the
    // document as they were.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.chosen);
        BoxAnswerer refusal(QMessageBox::Ok);
        choose(test.chosen);
        EXPECT_EQ(refusal.text, test.refusal);
        EXPECT_EQ(required->currentIndex(), 0); // back to None
        EXPECT_FALSE(document().IsModified());
    }

    // Building 3 leads to 4 and 4 back to 3, never to 2. Following the chain therefore has to end
    // by itself, and the choice is allowed.
    choose(3);
    EXPECT_TRUE(document().IsModified());
    // Leaving item 2 is what stores its choice in the record.
    ASSERT_TRUE(page.ShowItem(1));
    EXPECT_EQ(buildings[2].requiredBuilding, 3);
    EXPECT_EQ(buildings[1].requiredBuilding, 2);
}

TEST_F(ScenarioEditingTest, AWonderMadeAnImprovementIsSavedWithNoWonderDataLeft)
{
    document().ToggleUseDefaultRules();
    std::vector<core::Building>& buildings = document().Rules().buildings;
    const auto wonderAt = std::ranges::find_if(buildings, &core::Building::isWonder);
    ASSERT_NE(wonderAt, buildings.end());
    // The index is kept because the building is looked up again in another scenario, after saving
    // and loading.
    const int wonder = static_cast<int>(wonderAt - buildings.begin());
    const int plain = static_cast<int>(
        std::ranges::find_if(buildings, [](const core::Building& b) { return !b.isWonder() && !b.isSmallWonder(); }) -
        buildings.begin());
    // Gives the record a value in each field that is checked at the end. The wonder fields must
    // come back empty, while the required count and the unhappiness must come back as set, so both
    // kinds need a value that is not their default.
    core::Building& record = *wonderAt;
    record.obsoleteBy = 1;
    record.doublesHappinessOf = plain;
    record.gainInEveryCity = plain;
    record.gainOnContinent = plain;
    record.wonderFlags = core::WonderFlag::SafeSeaTravel;
    record.smallWonderFlags = core::SmallWonderFlag::AllowsSpyMissions;
    record.requiredBuilding = core::kNone;
    record.requiredBuildingCount = 4;
    record.unhappyAll = 3;

    {
        CPropSheetRules sheet(document(), &frame);
        sheet.show();
        sheet.SetStartPage(kImprovementsPage);
        CRulesPage& page = sheet.Page(kImprovementsPage);
        ASSERT_TRUE(page.ShowItem(wonder));
        auto* category = qobject_cast<QComboBox*>(page.ControlOf(QStringLiteral("Category:")));
        ASSERT_NE(category, nullptr);
        // Entry 0 of the category is the plain improvement. The field for what makes the wonder
        // obsolete is disabled at once, before anything is saved.
        category->setCurrentIndex(0);
        emit category->activated(0);
        EXPECT_FALSE(page.ControlOf(QStringLiteral("Rendered Obsolete By:"))->isEnabled());
        sheet.accept();
    }
    const std::string path = folder / "Demoted.bic";
    ASSERT_TRUE(document().SaveBic(path));

    core::Scenario game(files);
    ASSERT_EQ(game.loadSequence("Demoted.bic"), core::ScenarioResult::Ok) << game.problem;
    const core::Building& saved = game.buildings[static_cast<std::size_t>(wonder)];
    EXPECT_FALSE(saved.isWonder());
    EXPECT_FALSE(saved.isSmallWonder());
    EXPECT_EQ(saved.obsoleteBy, core::kNone);
    EXPECT_EQ(saved.doublesHappinessOf, core::kNone);
    EXPECT_EQ(saved.gainInEveryCity, core::kNone);
    EXPECT_EQ(saved.gainOnContinent, core::kNone);
    EXPECT_EQ(saved.wonderFlags.bits(), 0u);
    EXPECT_EQ(saved.smallWonderFlags.bits(), 0u);
    // What an improvement has stays, also the count of required buildings while none is required.
    EXPECT_EQ(saved.requiredBuildingCount, 4);
    EXPECT_EQ(saved.unhappyAll, 3);
}

TEST_F(ScenarioEditingTest, ASpaceshipPartLeavesOnlyItsCostRequirementsAndTextsToEdit)
{
    document().ToggleUseDefaultRules();
    // Entry 1 of the part box exists only when the rules have at least one kind of part.
    ASSERT_GT(document().Rules().rules.spaceshipPartKinds(), 0);
    std::vector<core::Building>& buildings = document().Rules().buildings;
    const int wonder = static_cast<int>(std::ranges::find_if(buildings, &core::Building::isWonder) - buildings.begin());
    buildings[static_cast<std::size_t>(wonder)].spaceshipPart = core::kNone;
    buildings[static_cast<std::size_t>(wonder)].obsoleteBy = 1;
    // Naval power is set in the record and air power is typed on the page below. Both have to
    // survive the change, although Air Power can no longer be edited afterwards.
    buildings[static_cast<std::size_t>(wonder)].navalPower = 7;

    CPropSheetRules sheet(document(), &frame);
    sheet.show();
    sheet.SetStartPage(kImprovementsPage);
    CRulesPage& page = sheet.Page(kImprovementsPage);
    ASSERT_TRUE(page.ShowItem(wonder));
    setSpin(page, QStringLiteral("Air Power:"), 9);
    auto* part = qobject_cast<QComboBox*>(page.ControlOf(QStringLiteral("Spaceship Part:")));
    ASSERT_NE(part, nullptr);
    // Entry 0 is None, so entry 1 stands for part 0.
    part->setCurrentIndex(1);
    emit part->activated(1);

    const core::Building& record = buildings[static_cast<std::size_t>(wonder)];
    EXPECT_EQ(record.spaceshipPart, 0);
    EXPECT_FALSE(record.isWonder());
    EXPECT_EQ(record.obsoleteBy, core::kNone);
    EXPECT_EQ(record.navalPower, 7);
    // The 9 was only typed in, so finding it here shows that the choice stores the page's values
    // without waiting for the item to be left.
    EXPECT_EQ(record.airPower, 9);
    for (const char* label :
         {"Category:", "Maintenance:", "Culture:", "Production:", "Pollution:", "Unhappy:", "Bombard Defense:",
          "Air Power:", "Other Characteristics", "Improvements", "Wonders", "Small Wonders"})
        EXPECT_FALSE(page.ControlOf(QString::fromLatin1(label))->isEnabled()) << label;
    for (const char* label :
         {"Cost:", "Description:", "Lorecodex Entry:", "Advance:", "Government:", "Spaceship Part:"})
        EXPECT_TRUE(page.ControlOf(QString::fromLatin1(label))->isEnabled()) << label;
}

TEST_F(ScenarioEditingTest, AChoiceThatAnotherFieldRefusesGoesBack)
{
    document().ToggleUseDefaultRules();
    std::vector<core::Building>& buildings = document().Rules().buildings;
    const int wonder = static_cast<int>(std::ranges::find_if(buildings, &core::Building::isWonder) - buildings.begin());
    // A copy, not a reference, as it is compared with the record after the refused changes.
    const core::Building before = buildings[static_cast<std::size_t>(wonder)];

    CPropSheetRules sheet(document(), &frame);
    sheet.show();
    sheet.SetStartPage(kImprovementsPage);
    CRulesPage& page = sheet.Page(kImprovementsPage);
    ASSERT_TRUE(page.ShowItem(wonder));
    // Above the limit of 1000, so any attempt to store the item now fails and is answered with a
    // message.
    setSpin(page, QStringLiteral("Cost:"), 2000);
    // Making it an improvement, or a spaceship part.
    for (const auto& [label, entry] : {std::pair{"Category:", 0}, std::pair{"Spaceship Part:", 1}}) {
        SCOPED_TRACE(label);
        auto* combo = qobject_cast<QComboBox*>(page.ControlOf(QString::fromLatin1(label)));
        ASSERT_NE(combo, nullptr);
        const int shown = combo->currentIndex();
        // Made anew for each round, since it answers one box. Both choices store the page at once,
        // so both run into the cost and have to go back to the entry shown before.
        BoxAnswerer refusal(QMessageBox::Ok);
        combo->setCurrentIndex(entry);
        emit combo->activated(entry);
        EXPECT_EQ(refusal.text, QStringLiteral("Please enter an integer between 0 and 1000."));
        EXPECT_EQ(combo->currentIndex(), shown);
        const core::Building& record = buildings[static_cast<std::size_t>(wonder)];
        EXPECT_TRUE(record.isWonder());
        EXPECT_EQ(record.spaceshipPart, before.spaceshipPart);
        EXPECT_EQ(record.cost, before.cost);
    }
    // A plain choice, such as the required advance, is only marked: the cost is refused when the item is left.
    auto* advance = qobject_cast<QComboBox*>(page.ControlOf(QStringLiteral("Advance:")));
    ASSERT_NE(advance, nullptr);
    // Picks an entry that is not the current one, so that the choice is a real change.
    const int entry = advance->currentIndex() == 1 ? 2 : 1;
    // If the choice did open a box, the box's event loop would run this timer, which notes the box
    // and closes it instead of leaving the test to hang. The flag is shared because the timer may
    // fire after the check.
    auto asked = std::make_shared<bool>(false);
    QTimer::singleShot(100, [asked] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *asked = true;
            box->done(QMessageBox::Ok);
        }
    });
    advance->setCurrentIndex(entry);
    emit advance->activated(entry);
    EXPECT_FALSE(*asked);
    EXPECT_EQ(advance->currentIndex(), entry);
    BoxAnswerer refusal(QMessageBox::Ok);
    // Moves to any other item; 0 cannot be used when the wonder is itself item 0.
    EXPECT_FALSE(page.ShowItem(wonder == 0 ? 1 : 0));
    EXPECT_EQ(refusal.text, QStringLiteral("Please enter an integer between 0 and 1000."));
}

TEST_F(ScenarioEditingTest, LandThatMeetsAcrossTheSeamIsOneContinentOnceTheMapWraps)
{
    map().characteristics.worldSize = 0;
    ASSERT_TRUE(map().ResetToWorldSize());
    // Without wrapping, the two strips of land at the west and east edges lie a whole sea apart.
    map().wrapFlags = {};
    for (int index = 0; index < map().tileCount(); ++index) {
        const TilePos pos = map().positionOf(index);
        if (pos.x <= 1 || pos.x >= map().width - 2)
            map().setTerrainType(pos, TerrainType::Grassland);
    }
    // Setting terrain tile by tile does not bring the continents up to date; they are worked out
    // again here, before they are counted.
    map().RebuildTerrain();
    const auto landmasses = [&] {
        return std::ranges::count_if(map().continents, [](const core::Continent& item) { return item.isLand != 0; });
    };
    ASSERT_EQ(landmasses(), 2);

    CScenarioPropsDlg dialog(document(), &frame);
    QCheckBox* wraps = nullptr;
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (box->text() == QStringLiteral("Wraps east to west"))
            wraps = box;
    ASSERT_NE(wraps, nullptr);
    wraps->setChecked(true);
    dialog.accept();
    EXPECT_TRUE(map().wrapsX());
    // The test makes no call to rebuild the terrain after the dialog, so accepting the dialog has
    // to join the continents itself.
    EXPECT_EQ(landmasses(), 1);
    EXPECT_TRUE(document().IsSectionModified(kMapModified));
}

TEST_F(ScenarioEditingTest, TheTitleAndDescriptionBoxesTakeNoMoreThanTheFileKeeps)
{
    CScenarioPropsDlg dialog(document(), &frame);
    auto* title = dialog.findChild<QLineEdit*>();
    auto* description = dialog.findChild<QPlainTextEdit*>();
    ASSERT_TRUE(title && description);
    // Typed key by key, 70 letters against a limit of 63, whereas the description below is pasted
    // in one piece.
    QTest::keyClicks(title, QString(70, 't'));
    description->insertPlainText(QStringLiteral("Start\n"));
    description->moveCursor(QTextCursor::Start);
    description->insertPlainText(QString(700, 'd')); // pasted before what is there
    EXPECT_EQ(title->text().size(), 63);
    // The text already there takes 6 of the 639 characters, counting the line break, so 633 of the
    // 700 pasted ones fit. What is cut is the end of the pasted part, not the earlier text.
    EXPECT_EQ(description->toPlainText(), QString(639 - 6, 'd') + QStringLiteral("Start\n"));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(document().Header().title, std::string(63, 't'));
    EXPECT_EQ(document().Header().description.size(), 639u);
}

TEST_F(ScenarioEditingTest, ARenamedRecordKeepsToTheWidthOfItsOwnNameField)
{
    document().ToggleUseDefaultRules();
    const core::RuleSet& rules = document().Rules();
    struct Case {
        int page;
        // A function rather than a string, so that the name is read from the rules after the
        // renaming.
        std::function<const std::string&()> name;
        std::size_t width;
    };
    // The page's number, the name of its first record, and the number of characters that such a
    // name may have.
    const std::vector<Case> cases = {
        {11, [&]() -> const std::string& { return rules.goods[0].name; }, 23},
        {1, [&]() -> const std::string& { return rules.races[0].name; }, 39},
        {9, [&]() -> const std::string& { return rules.governments[0].name; }, 63},
        {13, [&]() -> const std::string& { return rules.unitTypes[0].name; }, 31},
    };
    CPropSheetRules sheet(document(), &frame);
    sheet.show();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.page);
        sheet.SetStartPage(test.page);
        CRulesPage& page = sheet.Page(test.page);
        ASSERT_TRUE(page.ShowItem(0));
        QPushButton* rename = nullptr;
        for (QPushButton* button : page.findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&Rename"))
                rename = button;
        ASSERT_NE(rename, nullptr);
        // Seventy letters are more than any of the widths above, so each name has to be cut to its
        // own. The dialog blocks the click, hence the answer is queued first.
        answerNameDialog(QString(70, QLatin1Char('n')));
        rename->click();
        EXPECT_EQ(test.name(), std::string(test.width, 'n'));
    }
}

TEST_F(ScenarioEditingTest, ACitizenTypeIsRenamedInTheWordsForCitizenTypes)
{
    document().ToggleUseDefaultRules();
    const std::vector<core::CitizenType>& citizens = document().Rules().citizenTypes;
    ASSERT_GE(citizens.size(), 2u);
    // A copy, since it has to show that a refused name leaves the record alone.
    const std::string second = citizens[1].name;
    constexpr int kCitizensPage = 0;
    CPropSheetRules sheet(document(), &frame);
    sheet.show();
    sheet.SetStartPage(kCitizensPage);
    CRulesPage& page = sheet.Page(kCitizensPage);
    ASSERT_TRUE(page.ShowItem(1));
    QPushButton* rename = nullptr;
    for (QPushButton* button : page.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("&Rename"))
            rename = button;
    ASSERT_NE(rename, nullptr);
    QString caption;
    QStringList labels;
    // Reads the dialog's wording while it is open, then enters the name of the first citizen type,
    // which the second may not take.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        for (QLabel* label : dialog->findChildren<QLabel*>())
            labels << label->text();
        dialog->findChild<QLineEdit*>()->setText(QString::fromStdString(citizens[0].name));
        dialog->accept();
    });
    // Waits while the rename dialog is open, because that is no message box, and answers the
    // warning that follows once the name is accepted.
    BoxAnswerer duplicate(QMessageBox::Ok);
    rename->click();
    EXPECT_EQ(caption, QStringLiteral("Rename Citizen Type"));
    EXPECT_TRUE(labels.contains(QStringLiteral("Enter new citizen type name:"))) << labels.join('|').toStdString();
    EXPECT_EQ(duplicate.text, QStringLiteral("A citizen type with that name already exists. Please enter a unique "
                                             "name for the citizen type."));
    EXPECT_EQ(citizens[1].name, second);
}

TEST_F(ScenarioEditingTest, TheRulesSheetFitsOnTheScreenWithItsCloseButton)
{
    document().ToggleUseDefaultRules();
    CPropSheetRules sheet(document(), &frame);
    // The available geometry leaves out what the desktop keeps for itself, such as a task bar.
    const QSize room = frame.screen()->availableGeometry().size();
    EXPECT_LE(sheet.width(), room.width());
    EXPECT_LE(sheet.height(), room.height());
}

TEST_F(ScenarioEditingTest, EveryRulesPageFitsASheetAsWideAsACommonScreenAndLongTextsShowTheirStart)
{
    document().ToggleUseDefaultRules();
    CPropSheetRules sheet(document(), &frame);
    sheet.resize(1280, 940);
    sheet.show();
    for (int page = 0; page < CMainFrame::PageNames().size(); ++page) {
        SCOPED_TRACE(CMainFrame::PageNames()[page].toStdString());
        sheet.SetStartPage(page);
        // Lets the layout of the page just shown take place, so that the widths below are the
        // final ones.
        QApplication::processEvents();
        // Contents whose smallest width fits the viewport never need scrolling across.
        for (const QScrollArea* area : sheet.Page(page).findChildren<QScrollArea*>())
            EXPECT_LE(area->widget()->minimumSizeHint().width(), area->viewport()->width());
    }

    // The palace's description is longer than its box.
    sheet.SetStartPage(kImprovementsPage);
    ASSERT_TRUE(sheet.Page(kImprovementsPage).ShowItem(0));
    auto* description =
        qobject_cast<QLineEdit*>(sheet.Page(kImprovementsPage).ControlOf(QStringLiteral("Description:")));
    ASSERT_NE(description, nullptr);
    // Makes sure the text really is too long for its box. A text that fits would show its start
    // wherever the cursor stood.
    ASSERT_GT(description->fontMetrics().horizontalAdvance(description->text()), description->width());
    EXPECT_EQ(description->cursorPosition(), 0);
}

TEST_F(ScenarioEditingTest, HelpIsTheAboutBoxAndContextHelpOnTheToolbar)
{
    QStringList help;
    for (QMenu* menu : frame.findChildren<QMenu*>())
        if (menu->title() == QStringLiteral("&Help"))
            for (const QAction* item : menu->actions())
                help << item->text();
    // Comparing the whole list also rules out a second entry in the menu.
    EXPECT_EQ(help, QStringList{QStringLiteral("&About Orv3Edit...")});
    const QList<QAction*> buttons = frame.findChild<QToolBar*>(QStringLiteral("toolbar"))->actions();
    ASSERT_FALSE(buttons.isEmpty());
    EXPECT_EQ(buttons.back()->shortcut(), QKeySequence(QStringLiteral("Shift+F1")));
    EXPECT_EQ(frame.findChild<QToolBar*>(QStringLiteral("toolbar"))->iconSize(), QSize(16, 15));
}

TEST_F(ScenarioEditingTest, TheToolbarItemFollowsTheBarsAsTheyWereLeft)
{
    // The layout is stored while this bar is hidden, and the second window reads it as it is
    // built. The stored layout is then removed, so that later windows do not pick it up.
    frame.findChild<QToolBar*>(QStringLiteral("toolbar"))->hide();
    QSettings().setValue(QStringLiteral("Settings/State"), frame.saveState());
    CMainFrame restored{files};
    QSettings().remove(QStringLiteral("Settings/State"));
    QAction* toolbar = nullptr;
    for (QMenu* menu : restored.findChildren<QMenu*>())
        for (QAction* item : menu->actions())
            if (item->text() == QStringLiteral("&Toolbar"))
                toolbar = item;
    ASSERT_NE(toolbar, nullptr);
    auto* tools = restored.findChild<QToolBar*>(QStringLiteral("toolbar"));
    auto* pages = restored.findChild<QToolBar*>(QStringLiteral("pages"));
    EXPECT_FALSE(toolbar->isChecked());
    // isHidden is asked rather than isVisible: the second window is never shown, so nothing in it
    // would count as visible. One bar was hidden, yet both are hidden here, and the menu item
    // brings both back.
    EXPECT_TRUE(tools->isHidden());
    EXPECT_TRUE(pages->isHidden());
    toolbar->trigger();
    EXPECT_TRUE(toolbar->isChecked());
    EXPECT_FALSE(tools->isHidden());
    EXPECT_FALSE(pages->isHidden());
}

TEST_F(ScenarioEditingTest, TheIdleTextComesBackAfterAPrompt)
{
    QLabel* idle = nullptr;
    for (QLabel* label : frame.statusBar()->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Ready"))
            idle = label;
    ASSERT_NE(idle, nullptr);
    EXPECT_FALSE(idle->isHidden());
    // A temporary message makes the status bar hide its ordinary widgets until the message is
    // cleared.
    frame.statusBar()->showMessage(QStringLiteral("Create a new scenario"));
    EXPECT_TRUE(idle->isHidden());
    frame.statusBar()->clearMessage();
    EXPECT_FALSE(idle->isHidden());
}

TEST_F(ScenarioEditingTest, TheRecentFilesPlaceShowsGreyedUntilAFileIsOpened)
{
    // The list is read from the settings, so it is emptied before the window is made.
    QSettings().remove(QStringLiteral("Recent File List"));
    CMainFrame fresh{files};
    // Lists the File menu's visible items that are either the placeholder or carry data, which
    // here marks an opened file, and notes those that are disabled.
    const auto recentItems = [&fresh] {
        QStringList items;
        for (QMenu* menu : fresh.findChildren<QMenu*>())
            if (menu->title() == QStringLiteral("&File"))
                for (const QAction* item : menu->actions())
                    if (item->isVisible() && (item->text() == QStringLiteral("Recent File") || item->data().isValid()))
                        items << item->text() + (item->isEnabled() ? "" : " (greyed)");
        return items;
    };
    EXPECT_EQ(recentItems(), QStringList{QStringLiteral("Recent File (greyed)")});

    const std::string good = folder / "good.bic";
    ASSERT_TRUE(base::replaceFile(good, *files.read(core::kDefaultRulesFile)));
    ASSERT_TRUE(fresh.OpenFile(QString::fromStdString(good)));
    // The first file takes the place of the placeholder, numbered, and shown by its name without
    // the folder.
    EXPECT_EQ(recentItems(), QStringList{QStringLiteral("&1 good.bic")});
}

TEST_F(ScenarioEditingTest, AGreyedMenuItemStillSaysWhatItDoes)
{
    // A new scenario plays on the default rules, so the rules pages are greyed.
    ASSERT_TRUE(document().UsesDefaultRules());
    QAction* citizens = nullptr;
    QMenu* pages = nullptr;
    for (QMenu* menu : frame.findChildren<QMenu*>())
        for (QAction* item : menu->actions())
            if (item->text() == QStringLiteral("Citi&zens...")) {
                citizens = item;
                pages = menu;
            }
    ASSERT_NE(citizens, nullptr);
    EXPECT_FALSE(citizens->isEnabled());
    // popup returns at once, unlike exec, so the test can go on to move the pointer over the open
    // menu.
    pages->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pages));
    // The pointer comes in from below, as a menu takes no notice of a pointer that has not moved since it opened.
    for (const QPoint offset : {QPoint(0, 40), QPoint(0, 0)}) {
        const QPointF over = pages->actionGeometry(citizens).center() + offset;
        QMouseEvent move(QEvent::MouseMove, over, pages->mapToGlobal(over), Qt::NoButton, Qt::NoButton, {});
        QApplication::sendEvent(pages, &move);
    }
    QApplication::processEvents();
    // Under the pointer it is the menu's current item, whose prompt the status bar shows.
    EXPECT_EQ(pages->activeAction(), citizens);
    EXPECT_EQ(citizens->statusTip(), QStringLiteral("Edit the various types of citizens"));
    pages->hide();
}

/// Shows how a menu draws an item.
struct MenuLook : QMenu {
    using QMenu::initStyleOption;
};

TEST_F(ScenarioEditingTest, TheBrushesAndTheirSizesCarryRadioMarksThatFollowTheBrush)
{
    map().characteristics.worldSize = 0;
    ASSERT_TRUE(map().ResetToWorldSize());
    view().ResetView();
    // Collects the menu items by their text; of two with the same text, the first one found is
    // kept.
    std::map<QString, QAction*> items;
    for (QMenu* menu : frame.findChildren<QMenu*>())
        for (QAction* item : menu->actions())
            items.emplace(item->text(), item);
    const auto mark = [&](const char* text) {
        QStyleOptionMenuItem option;
        // initStyleOption is protected in QMenu, and MenuLook opens it. It fills in what the style
        // would draw for the action: Exclusive is a radio mark and NonExclusive a tick.
        MenuLook().initStyleOption(&option, items.at(QString::fromLatin1(text)));
        return std::pair(option.checkType, option.checked);
    };
    using Item = QStyleOptionMenuItem;
    view().SelectBrushItem(BrushKind::Overlay, 0, QStringLiteral("River"));
    // Cancelling the choice of a terrain leaves the overlay brush, and its mark, as they were.
    QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
    // Triggering runs the terrain dialog to its end, which the timer above rejects, so the marks
    // are read after the cancelled choice.
    items.at(QStringLiteral("&Terrain..."))->trigger();
    EXPECT_EQ(mark("&Terrain..."), std::pair(Item::Exclusive, false));
    EXPECT_EQ(mark("&Resource..."), std::pair(Item::Exclusive, false));
    EXPECT_EQ(mark("&Overlay..."), std::pair(Item::Exclusive, true));
    EXPECT_EQ(mark("1x1"), std::pair(Item::Exclusive, true));
    EXPECT_EQ(mark("3x3"), std::pair(Item::Exclusive, false));
    // A switch keeps its tick.
    EXPECT_EQ(mark("&Grid").first, Item::NonExclusive);
}

TEST_F(ScenarioEditingTest, TheSpecialTerrainBrushesKeepTheirNamesWhenTheRulesChange)
{
    // The three items past the terrain records are named by the editor, not by the rules.
    const QStringList names = {QStringLiteral("Bonus Grassland"), QStringLiteral("Snow-Capped Mountains"),
                               QStringLiteral("Pine Forest")};
    for (int offset = 0; offset < names.size(); ++offset) {
        SCOPED_TRACE(offset);
        // The number of terrain records is also the number of the first special item. The brush is
        // given no name here, so the one checked below cannot have come from the caller.
        view().SelectBrushItem(BrushKind::Terrain, document().Rules().terrainCount() + offset, QString());
        view().ResetBrushes();
        EXPECT_EQ(view().BrushText(), QStringLiteral("Brush: %1,1").arg(names[offset]));
    }
}

TEST_F(ScenarioEditingTest, VisitingEveryPageAndSavingUnchangedChangesNoValue)
{
    // The default rules file edited as a scenario of its own, with every record of every page shown.
    const std::string path = folder / "orv3mod.bic";
    // The bytes are kept so that the saved file can be compared with them, which would show even a
    // change that loading evens out.
    const base::Bytes original = *files.read(core::kDefaultRulesFile);
    ASSERT_TRUE(base::replaceFile(path, original));
    ASSERT_TRUE(frame.OpenFile(QString::fromStdString(path)));
    // A full copy, as the document's own rules are what the pages work on.
    const core::RuleSet before = document().Rules();
    {
        CPropSheetRules sheet(document(), &frame);
        sheet.show();
        for (int page = 0; page < CMainFrame::PageNames().size(); ++page) {
            sheet.SetStartPage(page);
            CRulesPage& shown = sheet.Page(page);
            // Goes through a fixed range of item numbers whatever the page holds; the result is
            // ignored, since a page may have fewer items. Leaving an item stores it, so this also
            // writes the records back.
            for (int item = 0; item < 40; ++item)
                shown.ShowItem(item);
        }
        sheet.accept();
    }
    // Storing values equal to those already held must not count as a change.
    EXPECT_FALSE(document().IsModified());
    ASSERT_TRUE(document().SaveBic(path));
    EXPECT_EQ(document().Rules(), before);
    EXPECT_EQ(*base::readFile(path), original);
}

TEST_F(ScenarioEditingTest, TheRulesSheetHasNothingToCancelAndEscapeClosesItKeepingWhatWasTyped)
{
    document().ToggleUseDefaultRules();
    CPropSheetRules sheet(document(), &frame);
    sheet.show();
    constexpr int kGeneralSettingsPage = 8;
    sheet.SetStartPage(kGeneralSettingsPage);
    auto* buttons = sheet.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    ASSERT_NE(buttons->button(QDialogButtonBox::Close), nullptr);
    ASSERT_NE(buttons->button(QDialogButtonBox::Cancel), nullptr);
    EXPECT_FALSE(buttons->button(QDialogButtonBox::Cancel)->isEnabled());

    auto* treasury =
        qobject_cast<QSpinBox*>(sheet.Page(kGeneralSettingsPage).ControlOf(QStringLiteral("Starting Treasury:")));
    ASSERT_NE(treasury, nullptr);
    // With the old number selected, the typed digits replace it instead of being added to it.
    treasury->setFocus();
    treasury->selectAll();
    QTest::keyClicks(treasury, QStringLiteral("999"));
    // The key goes to the sheet, and the number box is never left first. The sheet has to fetch
    // the typed value as it closes.
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(document().Rules().rules.startingTreasury, 999);
}

TEST_F(ScenarioEditingTest, LeavingTheGeneralSettingsGivesTheLastSizeLevelNoLimit)
{
    document().ToggleUseDefaultRules();
    // Any limit below 1000 would do; closing the sheet with the page untouched has to put 1000
    // back.
    document().Rules().rules.citySizeLimits.back() = 500;
    CPropSheetRules sheet(document(), &frame);
    sheet.show();
    constexpr int kGeneralSettingsPage = 8;
    sheet.SetStartPage(kGeneralSettingsPage);
    sheet.accept();
    EXPECT_EQ(document().Rules().rules.citySizeLimits.back(), 1000);
}

TEST_F(ScenarioEditingTest, TheSpaceshipPartCountAppliesWhenItsEditingEnds)
{
    document().ToggleUseDefaultRules();
    // A reference to the list itself, so the checks below follow its length as the page changes
    // it.
    std::vector<int>& parts = document().Rules().rules.spaceshipPartCounts;
    ASSERT_GE(parts.size(), 3u);
    parts[2] = 7;
    // As a file may hold it, beyond what a part can need.
    parts[1] = 500;
    CPropSheetRules sheet(document(), &frame);
    sheet.show();
    constexpr int kGeneralSettingsPage = 8;
    sheet.SetStartPage(kGeneralSettingsPage);
    QSpinBox* count = nullptr;
    // The one spin box whose range is the part count's; the fields' own boxes accept any number.
    for (QSpinBox* spin : sheet.Page(kGeneralSettingsPage).findChildren<QSpinBox*>()) {
        if (spin->minimum() == 0 && spin->maximum() == core::GeneralRules::kMaxSpaceshipPartKinds)
            count = spin;
    }
    ASSERT_NE(count, nullptr);

    // Typing 12 passes through 1, which must not cut the list down on the way.
    count->setFocus();
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("12"));
    // Had the passing 1 been applied, the list would have been cut to one entry and the 7 in the
    // third lost for good, even with the count at 12 afterwards.
    EXPECT_GE(parts.size(), 3u);
    EXPECT_EQ(parts[2], 7);
    // Return ends the editing, and that applies the count. The entries already there stay, the
    // oversized 500 comes down to the maximum, and the added ones start at 0.
    QTest::keyClick(count, Qt::Key_Return);
    ASSERT_EQ(parts.size(), 12u);
    EXPECT_EQ(parts[2], 7);
    EXPECT_EQ(parts[1], core::GeneralRules::kMaxSpaceshipPartKinds);
    EXPECT_EQ(parts[11], 0);
    sheet.accept();
}

TEST_F(ScenarioEditingTest, TheGeneralSettingsRefuseAPartCountOrALineWhileAValueIsWrong)
{
    document().ToggleUseDefaultRules();
    core::GeneralRules& rules = document().Rules().rules;
    // Copies, to compare with after the refused changes; rules itself refers to the live record.
    const std::vector<int> parts = rules.spaceshipPartCounts;
    const int treasury = rules.startingTreasury;
    CPropSheetRules sheet(document(), &frame);
    sheet.show();
    constexpr int kGeneralSettingsPage = 8;
    sheet.SetStartPage(kGeneralSettingsPage);
    CRulesPage& page = sheet.Page(kGeneralSettingsPage);
    QSpinBox* count = nullptr;
    for (QSpinBox* spin : page.findChildren<QSpinBox*>()) {
        if (spin->minimum() == 0 && spin->maximum() == core::GeneralRules::kMaxSpaceshipPartKinds)
            count = spin;
    }
    ASSERT_NE(count, nullptr);

    // A treasury above 1000000 stops the part count from changing, and the count goes back.
    setSpin(page, QStringLiteral("Starting Treasury:"), 2000000);
    {
        BoxAnswerer refusal(QMessageBox::Ok);
        // Set from code, the count applies at once, without an end of editing. Before changing the
        // list the page stores its values, which is where the treasury is refused.
        count->setValue(static_cast<int>(parts.size()) + 2);
        EXPECT_EQ(refusal.text, QStringLiteral("Please enter an integer between 0 and 1000000."));
    }
    EXPECT_EQ(rules.spaceshipPartCounts, parts);
    EXPECT_EQ(count->value(), static_cast<int>(parts.size()));
    EXPECT_EQ(rules.startingTreasury, treasury);
    // Nor can another part be shown: the part box goes back to the first.
    QComboBox* shownPart = nullptr;
    for (QComboBox* combo : page.findChildren<QComboBox*>()) {
        // The box for choosing a part has no label to look it up by here, so it is known by its
        // first entry.
        if (combo->count() > 1 && combo->itemText(0) == QStringLiteral("Part 1"))
            shownPart = combo;
    }
    ASSERT_NE(shownPart, nullptr);
    ASSERT_EQ(shownPart->currentIndex(), 0);
    {
        BoxAnswerer refusal(QMessageBox::Ok);
        shownPart->setCurrentIndex(1);
        emit shownPart->activated(1);
        EXPECT_EQ(refusal.text, QStringLiteral("Please enter an integer between 0 and 1000000."));
    }
    EXPECT_EQ(shownPart->currentIndex(), 0);
    setSpin(page, QStringLiteral("Starting Treasury:"), 500);

    // A culture level name of 64 characters is one too long, and the warning is the plain one.
    auto* levels = qobject_cast<QPlainTextEdit*>(page.ControlOf(QStringLiteral("Cultural Levels:")));
    ASSERT_NE(levels, nullptr);
    // The line limit is 63 characters. The treasury is valid again by now, so the names are all
    // that can be refused.
    levels->setPlainText(QString(64, QLatin1Char('x')));
    {
        BoxAnswerer refusal(QMessageBox::Ok);
        count->setValue(static_cast<int>(parts.size()) + 2);
        EXPECT_EQ(refusal.text, QStringLiteral("Please enter no more than 63 characters per line."));
    }
    EXPECT_EQ(rules.spaceshipPartCounts, parts);
    levels->setPlainText(QString(63, QLatin1Char('x')));
    count->setValue(static_cast<int>(parts.size()) + 2);
    // With 63 characters the same count that was refused before goes through.
    EXPECT_EQ(rules.spaceshipPartCounts.size(), parts.size() + 2);
    shownPart->setCurrentIndex(1);
    emit shownPart->activated(1);
    EXPECT_EQ(shownPart->currentIndex(), 1);
    // The values shown were stored with the new count.
    EXPECT_EQ(rules.startingTreasury, 500);
    // The box held a single line, so the former list of names is replaced by one name.
    ASSERT_EQ(rules.borderLevelNames.size(), 1u);
    EXPECT_EQ(rules.borderLevelNames[0], std::string(63, 'x'));
    sheet.accept();
}

TEST_F(ScenarioEditingTest, GovernmentsAreAddedAndDeletedWithEveryReferenceToThem)
{
    document().ToggleUseDefaultRules();
    core::RuleSet& rules = document().Rules();
    const int governments = rules.governmentCount();
    constexpr int kGovernmentsPage = 9;
    CPropSheetRules sheet(document(), &frame);
    sheet.show();
    sheet.SetStartPage(kGovernmentsPage);
    QPushButton* addButton = nullptr;
    QPushButton* deleteButton = nullptr;
    for (QPushButton* button : sheet.Page(kGovernmentsPage).findChildren<QPushButton*>()) {
        if (button->text() == QStringLiteral("&Add"))
            addButton = button;
        else if (button->text() == QStringLiteral("&Delete"))
            deleteButton = button;
    }
    ASSERT_NE(addButton, nullptr);
    ASSERT_NE(deleteButton, nullptr);

    answerNameDialog(QStringLiteral("Junta"));
    addButton->click();
    ASSERT_EQ(rules.governmentCount(), governments + 1);
    EXPECT_EQ(rules.governments.back().name, "Junta");
    // Each government holds one relation for every government, itself included, so adding one has
    // to lengthen the list in all of them.
    for (const core::Government& government : rules.governments)
        EXPECT_EQ(government.relations.size(), static_cast<std::size_t>(governments + 1));
    // The new government comes last, so its index is the former count, and the page moves to it.
    EXPECT_EQ(sheet.Page(kGovernmentsPage).CurrentItem(), governments);

    // A nation that favours it, then the government goes again.
    rules.races[1].favouriteGovernment = governments;
    BoxAnswerer question(QMessageBox::Yes);
    deleteButton->click();
    EXPECT_EQ(question.text, QStringLiteral("Are you sure you want to delete Junta?"));
    EXPECT_EQ(rules.governmentCount(), governments);
    // The index favoured belonged to the deleted government. Left in place, it would point past
    // the end of the list.
    EXPECT_EQ(rules.races[1].favouriteGovernment, core::kNone);
    sheet.accept();
}

TEST_F(ScenarioEditingTest, DeletingTheLastCultureLevelLeavesThePageEmptyAndDisabled)
{
    document().ToggleUseDefaultRules();
    constexpr int kCulturePage = 4;
    CPropSheetRules sheet(document(), &frame);
    sheet.show();
    sheet.SetStartPage(kCulturePage);
    CRulesPage& page = sheet.Page(kCulturePage);
    QPushButton* deleteButton = nullptr;
    for (QPushButton* button : page.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("&Delete"))
            deleteButton = button;
    ASSERT_NE(deleteButton, nullptr);
    // Each deletion asks for itself, so each round needs a new answerer.
    while (document().Rules().cultureLevelCount() > 0) {
        BoxAnswerer question(QMessageBox::Yes);
        deleteButton->click();
    }
    // With no record left there is no current item, which the page reports as -1.
    EXPECT_EQ(page.CurrentItem(), -1);
    EXPECT_FALSE(deleteButton->isEnabled());
    for (QLineEdit* text : page.findChildren<QLineEdit*>()) {
        // A number box contains a text field of its own, which always shows a number; those are
        // left out here and checked by value below.
        if (!qobject_cast<QSpinBox*>(text->parent())) {
            EXPECT_TRUE(text->text().isEmpty()) << text->text().toStdString();
        }
    }
    // An emptied number box shows 0, or its lowest value where 0 is below its range.
    for (QSpinBox* number : page.findChildren<QSpinBox*>())
        EXPECT_EQ(number->value(), std::max(0, number->minimum()));
    sheet.accept();
}

TEST_F(ScenarioEditingTest, TheFileDialogsStartWhereTheGameListsScenarios)
{
    const QString own = QString::fromStdString(folder.path()) + "/Scenarios";
    const QString shipped = QString::fromStdString(files.dataFolder()) + "/Scenarios";
    // The ready-made scenarios while the player has none, and saving makes the folder that the game reads.
    if (QFileInfo(shipped).isDir()) {
        EXPECT_EQ(frame.ScenarioFolder(CMainFrame::FileUse::Open), shipped);
    }
    EXPECT_EQ(frame.ScenarioFolder(CMainFrame::FileUse::Save), own);
    EXPECT_TRUE(QFileInfo(own).isDir());

    // The ending is in capitals on purpose: a scenario named this way has to count as one of the
    // player's own.
    ASSERT_TRUE(document().SaveBic((own + "/Mine.BIC").toStdString()));
    EXPECT_EQ(frame.ScenarioFolder(CMainFrame::FileUse::Open), own);
    // Once a scenario is open, its own folder.
    const QString elsewhere = QString::fromStdString(folder.path()) + "/elsewhere";
    QDir().mkpath(elsewhere);
    ASSERT_TRUE(document().SaveBic((elsewhere + "/Other.bic").toStdString()));
    ASSERT_TRUE(frame.OpenFile(elsewhere + "/Other.bic"));
    // The path of the open scenario now goes before the player's folder, for saving as well.
    EXPECT_EQ(frame.ScenarioFolder(CMainFrame::FileUse::Save), elsewhere);
}

TEST_F(ScenarioEditingTest, TheMapHasTheKeysAgainOnceTheRulesSheetThatTheChooserOpenedCloses)
{
    auto* chooser = frame.findChild<QToolBar*>(QStringLiteral("pages"))->findChild<QComboBox*>();
    // Under the default rules the chooser, which would open the sheet, is not offered.
    EXPECT_FALSE(chooser->isEnabled());
    document().SetUseDefaultRules(false);
    // Puts the keys on the chooser first, so that finding them on the map afterwards shows they
    // were moved.
    chooser->setFocus();
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    // Does not return until the sheet is closed by the timer above.
    emit chooser->activated(kUnitsPage);
    EXPECT_EQ(frame.focusWidget(), &view());
    EXPECT_EQ(frame.GetPageSel(), kUnitsPage);
}

TEST_F(ScenarioEditingTest, ClosingWithChangesAsks)
{
    document().SetSectionModified(kMapModified, true);
    BoxAnswerer question(QMessageBox::Cancel);
    // Cancel has to stop the closing, so close() returns false and the window stays.
    EXPECT_FALSE(frame.close());
    EXPECT_EQ(question.text, QStringLiteral("Save changes to Untitled *?"));
    EXPECT_TRUE(frame.isVisible());
    document().SetSectionModified(kAllModified, false);
}

TEST_F(ScenarioEditingTest, AFileCutShortIsRefusedAndNeitherReplacesTheScenarioNorJoinsTheRecentFiles)
{
    const base::Bytes whole = *files.read(core::kDefaultRulesFile);
    const std::string good = folder / "good.bic";
    const std::string cut = folder / "cut.bic";
    ASSERT_TRUE(base::replaceFile(good, whole));
    // The first 5000 bytes keep the start of the file in order, so the fault shows only when the
    // reading runs out of data.
    ASSERT_TRUE(base::replaceFile(cut, base::Bytes(whole.begin(), whole.begin() + 5000)));
    ASSERT_TRUE(frame.OpenFile(QString::fromStdString(good)));
    // Taken after the good file was opened and before the cut one, so that a change to the list
    // can only come from the refused file.
    const QStringList recent = QSettings().value(QStringLiteral("Recent File List")).toStringList();
    const QString title = frame.windowTitle();

    BoxAnswerer error(QMessageBox::Ok);
    EXPECT_FALSE(frame.OpenFile(QString::fromStdString(cut)));
    EXPECT_TRUE(error.text.startsWith(QStringLiteral("ERROR: Not a valid Orv3 Scenario File.")))
        << error.text.toStdString();
    // Title, path and recent files are compared with those of the good file, which has to stay
    // open as if nothing had been tried.
    EXPECT_EQ(frame.windowTitle(), title);
    EXPECT_EQ(document().GetPathName(), good);
    EXPECT_EQ(QSettings().value(QStringLiteral("Recent File List")).toStringList(), recent);
}

} // namespace
} // namespace editor
