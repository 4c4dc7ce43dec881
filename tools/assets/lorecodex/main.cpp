// The encyclopedia: its pages' backgrounds and covers, the category bars, the arrows, the connectors of the
// technology pages and the pictures of its menus and concepts.
#include "assets/ui/panels.h"
#include "assets/ui/sheet.h"
#include "core/mapdraw/sheets.h"
#include "screens/encyclopedia/lorecodex_layout.h"

#include <fmt/core.h>

namespace {

using namespace ui;

constexpr base::Size kScreen{1024, 768};
/// The window's corner in the screen: the pages' positions are the window's.
constexpr Vec2 kCorner{172, 11};
/// The book that fills the window.
constexpr Box kBook = Box::at(172, 11, 677, 734);

constexpr Box onScreen(const Box& box)
{
    return box.moved(kCorner);
}

// Where the pages write, in the window. Each background has its own panels; a cover hides one that a page leaves empty.
constexpr Box kLargePicture = Box::at(515, 41, 137, 137);
constexpr Box kLetters = Box::at(544, 378, 88, 234);
/// The alphabet's cells: four to a row, from the grid's corner.
constexpr Vec2 kLetterGrid{548, 384};
constexpr Vec2 kLetterCell{20, 32};
constexpr int kLetterCount = 26;
constexpr Box kWholeText{24, 110, 503, 712};
constexpr Box kSteps{549, 325, 627, 375};
constexpr Vec2 kStepsHub{588, 363};
constexpr Vec2 kTitleRule{130, 52};

struct Panels {
    std::vector<Box> boxes;
};

/// By background number: plain, then A to G. Every page's panels share one pair of edges, far enough out for the
/// technologies' scroll bar at the left and the last column of their grid, and short of the picture's niche, so that
/// nothing jumps from page to page and the writing keeps an even margin either side. The technologies' last panel
/// reaches lower so that the grid's bottom captions keep a margin.
const std::array<Panels, 8> kPanels{{
    {{kWholeText}},
    {{{24, 110, 503, 234}, {24, 238, 503, 516}, {24, 520, 503, 718}}},                      // technologies
    {{{24, 110, 503, 364}, {24, 368, 503, 512}, {24, 516, 503, 712}}},                      // units
    {{{24, 110, 503, 226}, {24, 229, 503, 312}, {24, 316, 503, 462}}},                      // terrains
    {{{24, 110, 503, 345}, {24, 348, 503, 432}, {24, 436, 503, 546}, {24, 549, 503, 712}}}, // goods
    {{{24, 110, 503, 400}, {24, 403, 503, 440}, {24, 446, 503, 640}}},                      // worker actions
    {{{24, 110, 503, 486}, {24, 489, 503, 600}, {24, 603, 503, 712}}},                      // governments
    {{{24, 110, 503, 384}, {24, 387, 503, 512}, {24, 516, 503, 712}}},                      // improvements
}};

struct CoverSpec {
    std::string_view file;
    Box panel;
    std::string_view emblem;
    /// What flanks the emblem on a cover tall enough to carry an engraved cartouche.
    std::array<std::string_view, 2> attributes{};
};

/// By `screens::Cover`.
const std::array<CoverSpec, 8> kCovers{{
    {screens::kCoverFiles[0], kPanels[1].boxes[2], "spiral-bloom", {"scroll-quill", "open-book"}},
    {screens::kCoverFiles[1], kPanels[1].boxes[0], "scroll-quill"},
    {screens::kCoverFiles[2], kPanels[3].boxes[0], "mountains"},
    {screens::kCoverFiles[3], kPanels[4].boxes[3], "gem-pendant", {"ore", "coins"}},
    {screens::kCoverFiles[4], kPanels[5].boxes[2], "spade", {"mining", "wheat"}},
    {screens::kCoverFiles[5], kPanels[6].boxes[2], "laurel-crown"},
    {screens::kCoverFiles[6], kPanels[2].boxes[2], "anvil", {"swordman", "castle"}},
    {screens::kCoverFiles[7], kPanels[6].boxes[1], "crown"},
}};

/// The description button's place, in the window.
constexpr Box kDescriptionButton = Box::at(535, 222, 102, 17);

void descriptionRail(Drawing& drawing)
{
    const Box button = onScreen(kDescriptionButton);
    divider(drawing, button.centre(), 150);
}

void book(Drawing& drawing)
{
    slateBackdrop(drawing);
    parchmentPanel(drawing, kBook, {.width = 6, .radius = 10});
    cornerScrolls(drawing, kBook.inset(12), 40, kSepia.faded(0.7F));
    // The picture's niche, the alphabet's and the buttons' column.
    well(drawing, onScreen(kLargePicture).inset(-3), 3);
    field(drawing, onScreen(kLetters));
    // Each letter on a key of its own; the game writes the letter, coloured by its state, on the key's face.
    for (int letter = 0; letter < kLetterCount; ++letter) {
        const Box cell =
            Box::at(kLetterGrid.x + kLetterCell.x * static_cast<float>(letter % 4),
                    kLetterGrid.y + kLetterCell.y * static_cast<float>(letter / 4), kLetterCell.x, kLetterCell.y);
        button(drawing, onScreen(cell).inset(1.5F, 4.5F), Look::Normal, {.face = kIvory, .radius = 3});
    }
    // Up, previous and next read as one control: they sit on one plate, with a stud where the three meet.
    field(drawing, onScreen(kSteps));
    rivet(drawing, kStepsHub + kCorner, 4);
    divider(drawing, onScreen(Box::at(508, 668, 160, 4)).centre(), 150);
    // The description button stands on the one rule under the picture, which parts the picture from the steps; a
    // page without a description leaves the rule alone. A second rule there would frame an empty slot.
    descriptionRail(drawing);
    // A rule under the book's title, which the game writes right-aligned to x = 208.
    divider(drawing, kTitleRule + kCorner, 170, kSepia.faded(0.8F));
}

constexpr float kBareEnough = 150;
constexpr std::size_t kTechnologyBackground = 1;
constexpr std::size_t kUnitBackground = 2;
constexpr std::size_t kImprovementBackground = 7;
constexpr Vec2 kCostEmblemAt{110, 450};

/// What a page's bare paper below its last panel shows, by background: the land and its work.
constexpr std::array<std::array<std::string_view, 3>, 8> kBareVignettes{{
    {"open-book", "quill-ink", "scroll-unfurled"},
    {"light-bulb", "gears", "scroll-unfurled"},
    {"swordman", "crossed-swords", "shield"},
    {"mountains", "pine-tree", "wheat"},
    {"gem-pendant", "ore", "coins"},
    {"spade", "mining", "wheat"},
    {"capitol", "scales", "laurel-crown"},
    {"castle", "stone-pile", "hammer-nails"},
}};

/// An engraved plate on paper that no panel takes: an oval cartouche with the page's subject and two of its
/// attributes, so that the foot of a short page reads as a tail-piece rather than as a blank.
void vignette(Drawing& drawing, const Box& bare, const std::array<std::string_view, 3>& emblems)
{
    const float height = std::min(bare.height() - 40, 170.0F);
    const Box oval = Box::around(bare.centre() - Vec2{0, 6}, height * 1.7F, height);
    const Ink line = kSepia.faded(0.45F);
    drawing.fill(ellipse(oval), kParchment.dark.faded(0.25F));
    drawing.stroke(ellipse(oval), line, 2);
    drawing.stroke(ellipse(oval.inset(5)), kSepia.faded(0.3F), 1);
    const Ink ink = kSepia.faded(0.38F);
    const Vec2 middle = oval.centre();
    drawing.fill(Emblem(emblems[0], Box::around(middle, height * 0.56F)), ink);
    for (const float side : {-1.0F, 1.0F})
        drawing.fill(Emblem(emblems[side < 0 ? 1 : 2],
                            Box::around(middle + Vec2{side * oval.width() * 0.3F, height * 0.06F}, height * 0.34F)),
                     ink);
    divider(drawing, {middle.x, oval.bottom + 14}, std::min(bare.width() * 0.6F, 260.0F), kSepia.faded(0.6F));
}

/// A quiet ornament for the improvements' cost box: two rings round a rose, in the box's own sepia.
void costRosette(Drawing& drawing, Vec2 centre)
{
    drawing.stroke(ellipse(Box::around(centre, 70)), kSepia.faded(0.22F), 1.5F);
    drawing.stroke(ellipse(Box::around(centre, 62)), kSepia.faded(0.14F), 1);
    compassRose(drawing, centre, 27, kSepia.faded(0.2F));
}

/// The unit's numbers read as one table: a rule parts the cost from the statistics, whose heading (which the page
/// writes at y = 427 in the 14-point face) stands on a tinted band over a rule; a column rule parts the page's two
/// columns of figures (at x = 71 and x = 233), and the table closes on a rule of its own.
void unitStatisticRules(Drawing& drawing, const Box& panel)
{
    divider(drawing, onScreen(Box::at(panel.left, 405, panel.width(), 2)).centre(), panel.width() * 0.8F,
            kSepia.faded(0.5F));
    const float left = panel.left + 11;
    const float right = panel.right - 18;
    const Box table{left, 419, right, 503};
    drawing.fill(rounded(onScreen(Box{left, 419, right, 446}), 3), kParchment.dark.faded(0.35F));
    drawing.stroke(rounded(onScreen(table), 3), kSepia.faded(0.3F), 1);
    drawing.fill(rectangle(onScreen(Box{left, 446, right, 447})), kSepia.faded(0.35F));
    drawing.fill(rectangle(onScreen(Box{224, 422, 225, 500})), kSepia.faded(0.28F));
}

void makeBackgrounds(const kit::Workshop& workshop)
{
    for (std::size_t background = 0; background < kPanels.size(); ++background) {
        writePicture(workshop, screens::kBackgroundFiles[background], kScreen, [&](Drawing& drawing) {
            book(drawing);
            for (const Box& panel : kPanels[background].boxes)
                field(drawing, onScreen(panel));
            // The plain page's one panel carries the menus, whose lists run down to its foot: it keeps only its
            // corner scrolls, so that no ornament lies under a row. The pages of several panels get their emblems
            // from the cover over a panel they leave empty.
            if (kPanels[background].boxes.size() == 1)
                cornerScrolls(drawing, onScreen(kPanels[background].boxes.front()).inset(8), 28, kSepia.faded(0.35F));
            // The technologies' tree: a faint rose behind the page's own box, from which the lines to the
            // technologies before and after it run.
            if (background == kTechnologyBackground) {
                compassRose(drawing, onScreen(Box::at(245, 354, 36, 36)).centre(), 120, kSepia.faded(0.13F));
            }
            if (background == kUnitBackground)
                unitStatisticRules(drawing, kPanels[background].boxes[1]);
            // The improvements' cost lines start a third of the way across their panel: a plain engraved rosette
            // fills the room before, an ornament of the box rather than a picture of any one building.
            if (background == kImprovementBackground)
                costRosette(drawing, kCostEmblemAt + kCorner);
            // Paper that no panel takes, below the last, carries an ornament as the covers do.
            if (const Box bare{kWholeText.left, kPanels[background].boxes.back().bottom + 4, kWholeText.right,
                               kWholeText.bottom};
                bare.height() >= kBareEnough)
                vignette(drawing, onScreen(bare), kBareVignettes[background]);
        });
    }
}

/// The book's own parchment over an empty panel, painted as the background paints it so that no seam shows, with an
/// ornament so that the page does not look unfinished.
void makeCovers(const kit::Workshop& workshop)
{
    for (const CoverSpec& cover : kCovers) {
        writePicture(workshop, cover.file, kScreen, [&](Drawing& drawing) {
            const Box patch = onScreen(cover.panel).inset(-2);
            drawing.within(rectangle(patch), [&] { book(drawing); });
            if (!cover.attributes[0].empty() && patch.height() >= kBareEnough) {
                vignette(drawing, patch, {cover.emblem, cover.attributes[0], cover.attributes[1]});
                return;
            }
            const float side = std::min(patch.height() * 0.55F, 72.0F);
            drawing.fill(Emblem(cover.emblem, Box::around(patch.centre(), side)), kSepia.faded(0.35F));
            divider(drawing, patch.point(0.5F, 0.5F) + Vec2{0, side / 2 + 10}, std::min(patch.width() * 0.6F, 260.0F),
                    kSepia.faded(0.6F));
        });
    }
}

constexpr Box kBarBox = Box::at(0, 0, 470, 36);

void makeBars(const kit::Workshop& workshop)
{
    constexpr std::array<Tones, 7> kBarTones{kRed, kAmber, kViolet, kBrightGold, kGrey, kGreen, kBlue};
    for (std::size_t bar = 0; bar < kBarTones.size(); ++bar) {
        writePicture(workshop, screens::kBarFiles[bar], {470, 36}, [&](Drawing& drawing) {
            const Tones& tones = kBarTones[bar];
            const Path ribbon = rounded(kBarBox.inset(1), 6);
            // The wash runs the ribbon's whole length, paling as it goes: the picture has no partial transparency,
            // so a wash that faded out would end in a hard edge.
            drawing.fill(ribbon,
                         rightward({tones.light.toward(kIvory.light, 0.55F), tones.light.toward(kIvory.light, 0.9F)}));
            drawing.fill(rounded(Box::at(1, 1, 14, 34), 5), tones.paint());
            drawing.stroke(rounded(kBarBox.inset(1.5F), 6), tones.dark.faded(0.6F));
        });
    }
}

void makeArrows(const kit::Workshop& workshop)
{
    constexpr std::array kLooks{Look::Normal, Look::Hovered, Look::Disabled};
    const auto arrows = [&](Sheet& sheet, const interface::SheetCells& cells, Direction direction) {
        sheet.paint(cells, [&](Drawing& drawing, int index) {
            arrowButton(drawing, drawing.bounds(), kLooks[index], direction, {.face = kBlue, .radius = 4});
        });
    };
    Sheet history;
    arrows(history, screens::kBackCells, Direction::Left);
    arrows(history, screens::kForwardCells, Direction::Right);
    history.write(workshop, screens::kBackCells.file);

    Sheet steps;
    arrows(steps, screens::kPreviousCells, Direction::Left);
    arrows(steps, screens::kNextCells, Direction::Right);
    arrows(steps, screens::kUpCells, Direction::Up);
    steps.write(workshop, screens::kUpCells.file);
}

/// Lines from one box to up to four, in the pieces' own coordinates: the single box's middle is at (edge, 108).
void makeConnectors(const kit::Workshop& workshop)
{
    constexpr std::array<std::array<float, 4>, 4> kBoxMiddles{{
        {108},
        {82, 134},
        {57, 108, 158},
        {31, 82, 134, 186},
    }};
    Sheet sheet;
    sheet.paint(screens::kConnectorCells, [&](Drawing& drawing, int piece) {
        const int boxes = 4 - piece / 2;
        const bool outward = piece % 2 == 1;
        // The many boxes stand at this x; the one box at the other edge.
        const float manyX = outward ? 84 : 51;
        const float oneX = outward ? 0 : 133;
        const float trunkX = (manyX + oneX) / 2;
        const Ink ink = kSepia;
        drawing.stroke(line({{oneX, 108}, {trunkX, 108}}), ink, 2.5F);
        for (int box = 0; box < boxes; ++box) {
            const float y = kBoxMiddles[boxes - 1][box];
            drawing.stroke(line({{trunkX, 108}, {trunkX, y}, {manyX, y}}), ink, 2.5F);
            const float tipX = outward ? manyX : oneX;
            const float tipY = outward ? y : 108;
            const Direction pointing = Direction::Right;
            drawing.fill(arrowhead(Box::around({tipX - 4, tipY}, 9), pointing), ink);
        }
    });
    sheet.write(workshop, screens::kConnectorCells.file);
}

struct IconSpec {
    std::string_view large;
    std::string_view small;
    std::string_view emblem;
    Tones enamel;
};

void medallion(Drawing& drawing, const IconSpec& icon)
{
    const Box square = drawing.bounds().inset(drawing.bounds().width() * 0.04F);
    const float rim = std::max(1.5F, square.width() * 0.05F);
    drawing.fill(circle(square.centre(), square.width() / 2), sheen());
    drawing.fill(circle(square.centre(), square.width() / 2 - rim), icon.enamel.paint());
    drawing.fill(Emblem(icon.emblem, square.square(0.62F)), kIvory.light);
}

/// The pictures of the pages that have no art of their own elsewhere, by page key. The icon list names the files.
struct PagePicture {
    std::string_view key;
    std::string_view emblem;
    const Tones& enamel;
};

const std::array<PagePicture, 58> kPagePictures{{
    {"GCON_Agreements", "scroll-quill", kRed},
    {"GCON_Cities", "village", kRed},
    {"GCON_Commerce", "coins", kRed},
    {"GCON_Corruption", "scales", kRed},
    {"GCON_Culture", "lyre", kRed},
    {"GCON_Embassies", "flag-objective", kRed},
    {"GCON_Food", "wheat", kRed},
    {"GCON_Governments", "capitol", kRed},
    {"GCON_Happy_Faces", "sun", kRed},
    {"GCON_Hurry_Production", "hourglass", kRed},
    {"GCON_Leaders", "laurel-crown", kRed},
    {"GCON_Maintenance", "chest", kRed},
    {"GCON_Mobilization", "bugle-call", kRed},
    {"GCON_Moods", "drama-masks", kRed},
    {"GCON_Pollution", "poison-gas", kRed},
    {"GCON_Research", "erlenmeyer", kRed},
    {"GCON_ResourcesL", "gem-pendant", kRed},
    {"GCON_ResourcesS", "ore", kRed},
    {"GCON_Shields", "anvil", kRed},
    {"GCON_Spaceship", "rocket", kRed},
    {"GCON_Terrain_Work", "spade", kRed},
    {"GCON_Trade", "shaking-hands", kRed},
    {"GCON_Traits", "dna1", kRed},
    {"GCON_Treasury", "gold-bar", kRed},
    {"GCON_Turns", "sands-of-time", kRed},
    {"GCON_Units", "swordman", kRed},
    {"TERR_Desert", "desert", kAmber},
    {"TERR_Plains", "high-grass", kGreen},
    {"TERR_Grassland", "grass", kGreen},
    {"TERR_Tundra", "snowflake-1", kGrey},
    {"TERR_Flood_Plain", "field", kGreen},
    {"TERR_Hills", "hills", kGreen},
    {"TERR_Mountains", "mountains", kGrey},
    {"TERR_Forest", "pine-tree", kGreen},
    {"TERR_Jungle", "palm-tree", kGreen},
    {"TERR_Coast", "wave-crest", kTeal},
    {"TERR_Sea", "waves", kBlue},
    {"TERR_Ocean", "sea-dragon", kBlue},
    {"TERR_River", "river", kTeal},
    {"TERR_Grassland_with_Shield", "sprout", kGreen},
    {"TERR_Fresh_Water_Lake", "water-drop", kTeal},
    {"TFRM_Mine", "mining", kGreen},
    {"TFRM_Irrigation", "droplets", kGreen},
    {"TFRM_Fort", "palisade", kGreen},
    {"TFRM_Road", "stone-pile", kGreen},
    {"TFRM_Railroad", "railway", kGreen},
    {"TFRM_Plant_Forest", "tree-growth", kGreen},
    {"TFRM_Clear_Forest", "axe-in-stump", kGreen},
    {"TFRM_Clear_Jungle", "machete", kGreen},
    {"TFRM_Clear_Pollution", "recycle", kGreen},
    {"TFRM_Build_Colony", "barn", kGreen},
    {"GOVT_Anarchy", "anarchy", kViolet},
    {"GOVT_Chiefdom", "totem-head", kViolet},
    {"GOVT_Monarchy", "throne-king", kViolet},
    {"GOVT_Republic", "ancient-columns", kViolet},
    {"GOVT_Theocracy", "byzantin-temple", kViolet},
    {"GOVT_Democracy", "vote", kViolet},
    {"GOVT_Communism", "hammer-sickle", kViolet},
}};

/// A terrain's or a worker action's page shows a tile as the map draws it, from the map's own sheets: the ground, then
/// what stands on it.
struct TerrainLayer {
    core::ArtSet set;
    int kind;
    int cell;
    int rise = 0;
};

struct TerrainPicture {
    std::string_view key;
    std::vector<TerrainLayer> layers;
};

// The ground sheets by kind: the first cell of each is the first of its three soils alone.
constexpr int kTundraGround = 0;
constexpr int kPlainsGround = 1;
constexpr int kDesertGround = 2;
constexpr int kGrasslandGround = 5;
constexpr int kCoastGround = 6;
constexpr int kSeaGround = 7;
constexpr int kOceanGround = 8;
/// A river that crosses the tile from corner to corner.
constexpr int kAcross = core::kNorthWestBit | core::kSouthEastBit;
/// Irrigation sheets by the ground they lie on: desert, plains, grassland, tundra.
constexpr int kGrasslandIrrigation = 2;
/// A way that runs on through the tile.
constexpr int kThroughWays = 1 << 0 | 1 << 4;
constexpr int kFirstEra = 0;
/// A lone patch of pollution, among the first variants of its sheet.
constexpr int kPollutedCell = 0;

const std::vector<TerrainPicture>& terrainPictures()
{
    using enum core::ArtSet;
    static const std::vector<TerrainPicture> pictures{
        {"TERR_Desert", {{BaseTerrain, kDesertGround, 0}}},
        {"TERR_Plains", {{BaseTerrain, kPlainsGround, 0}}},
        {"TERR_Grassland", {{BaseTerrain, kGrasslandGround, 0}}},
        {"TERR_Tundra", {{BaseTerrain, kTundraGround, 0}}},
        {"TERR_Flood_Plain", {{BaseTerrain, kDesertGround, 0}, {Floodplains, 0, kAcross}, {Rivers, 0, kAcross}}},
        {"TERR_Hills", {{BaseTerrain, kGrasslandGround, 0}, {Hills, 0, 0, core::kHillsRise}}},
        {"TERR_Mountains", {{BaseTerrain, kPlainsGround, 0}, {Mountains, 0, 0, core::kMountainsRise}}},
        {"TERR_Forest",
         {{BaseTerrain, kGrasslandGround, 0},
          {Forest, static_cast<int>(core::WoodsFloor::Grassland), 0, core::kWoodsRise}}},
        {"TERR_Jungle",
         {{BaseTerrain, kGrasslandGround, 0},
          {Jungle, static_cast<int>(core::WoodsFloor::Grassland), 0, core::kWoodsRise}}},
        {"TERR_Coast", {{BaseTerrain, kCoastGround, 0}}},
        {"TERR_Sea", {{BaseTerrain, kSeaGround, 0}}},
        {"TERR_Ocean", {{BaseTerrain, kOceanGround, 0}}},
        {"TERR_River", {{BaseTerrain, kGrasslandGround, 0}, {Rivers, 0, kAcross}}},
        {"TERR_Grassland_with_Shield",
         {{BaseTerrain, kGrasslandGround, 0}, {FlatDetail, static_cast<int>(core::DetailRow::BonusGrassland), 0}}},
        {"TFRM_Mine", {{BaseTerrain, kGrasslandGround, 0}, {Hills, 0, 0, core::kHillsRise}, {Mine, 0, 0}}},
        {"TFRM_Irrigation", {{BaseTerrain, kGrasslandGround, 0}, {Irrigation, kGrasslandIrrigation, kAcross}}},
        {"TFRM_Fort", {{BaseTerrain, kGrasslandGround, 0}, {Fortress, 0, kFirstEra}}},
        {"TFRM_Road", {{BaseTerrain, kGrasslandGround, 0}, {Roads, 0, kThroughWays}}},
        {"TFRM_Railroad", {{BaseTerrain, kGrasslandGround, 0}, {Railroads, 0, kThroughWays}}},
        {"TFRM_Plant_Forest",
         {{BaseTerrain, kGrasslandGround, 0},
          {Forest, static_cast<int>(core::WoodsFloor::Grassland), 0, core::kWoodsRise}}},
        {"TFRM_Build_Colony", {{BaseTerrain, kGrasslandGround, 0}, {Colony, 0, kFirstEra}}},
        // The job is shown by what it clears away.
        {"TFRM_Clear_Pollution", {{BaseTerrain, kGrasslandGround, 0}, {Pollution, 0, kPollutedCell}}},
    };
    return pictures;
}

constexpr base::Size kLargeIcon{128, 128};
constexpr int kSmallIconSide = 32;
/// Where the tile's box stands in the large picture: low enough that the tallest art above it still fits.
constexpr int kTileTop = 40;

/// The cell of a map sheet in colours; the sheet's clear index is left clear.
kit::Image mapPiece(const kit::Workshop& workshop, const TerrainLayer& layer)
{
    const core::SheetCut& cut = (&core::firstCutOf(layer.set))[layer.kind];
    const base::IndexedImage sheet = workshop.readPcx(cut.file);
    const base::Rect area = cut.cellRect(layer.cell);
    return kit::Image::from(area.size(), [&](int x, int y) {
        const std::uint8_t index =
            sheet.pixels[static_cast<std::size_t>((area.top + y) * sheet.size.width + area.left + x)];
        if (index == kit::kClearIndex)
            return kit::Pixel{};
        return kit::Pixel{kit::toLinear(sheet.palette[index]), 1};
    });
}

kit::Image terrainTile(const kit::Workshop& workshop, const TerrainPicture& picture)
{
    kit::Image image(kLargeIcon, kit::Pixel{});
    const int left = (kLargeIcon.width - core::kTileBox.width) / 2;
    for (const TerrainLayer& layer : picture.layers)
        image.merge(mapPiece(workshop, layer), {left, kTileTop - layer.rise}, kit::over);
    return image;
}

void makeTerrainIcons(const kit::Workshop& workshop)
{
    for (const TerrainPicture& picture : terrainPictures()) {
        const kit::Image tile = terrainTile(workshop, picture);
        // The tile alone on the niche's dark ground, lit and casting its shadow, as the goods stand on theirs.
        writePicture(
            workshop, fmt::format("Art\\lorecodex\\Icons\\pages\\{} large.pcx", picture.key), kLargeIcon,
            [&](Drawing& drawing) {
                const float left = (kLargeIcon.width - core::kTileBox.width) / 2.0F;
                const Box box = Box::at(left, kTileTop, static_cast<float>(core::kTileBox.width),
                                        static_cast<float>(core::kTileBox.height));
                drawing.shadow(
                    polygon({box.point(0.5F, 0), box.point(1, 0.5F), box.point(0.5F, 1), box.point(0, 0.5F)}),
                    kBlack.faded(0.7F), 6, {0, 5});
                drawing.draw(tile);
            },
            Ink{0x141e29});
        // Laid over the page's frame colour as the other small pictures are, so it brings its own ground.
        writePicture(workshop, fmt::format("Art\\lorecodex\\Icons\\pages\\{} small.pcx", picture.key),
                     {kSmallIconSide, kSmallIconSide}, [&](Drawing& drawing) {
                         drawing.fill(rectangle(drawing.bounds()), kSlate.paint());
                         drawing.draw(kit::shrunk(tile, kLargeIcon.width / kSmallIconSide));
                     });
    }
}

bool hasMapPicture(std::string_view key)
{
    return std::ranges::any_of(terrainPictures(), [&](const TerrainPicture& picture) { return picture.key == key; });
}

void makeIcons(const kit::Workshop& workshop)
{
    std::vector<IconSpec> icons{{screens::kConceptsLarge, screens::kConceptsSmall, "open-book", kRed}};
    constexpr std::array kEmblems{"bookmarklet", "earth-africa-europe",
                                  "light-bulb",  "stone-tower",
                                  "castle",      "village",
                                  "capitol",     "swordman",
                                  "spade",       "mountains",
                                  "cut-diamond", "open-book",
                                  "bookshelf",   "wheat",
                                  "gem-pendant", "ore",
                                  "ore"};
    constexpr std::array kEnamels{kRed,   kRed,   kGrey, kAmber, kAmber, kAmber, kViolet, kBlue, kGreen,
                                  kGreen, kAmber, kRed,  kRed,   kAmber, kAmber, kAmber,  kAmber};
    for (std::size_t menu = 0; menu < screens::kMenuPictures.size(); ++menu) {
        const screens::MenuPictures& files = screens::kMenuPictures[menu];
        if (std::ranges::none_of(icons, [&](const IconSpec& icon) { return icon.large == files.large; }))
            icons.push_back({files.large, files.small, kEmblems[menu], kEnamels[menu]});
    }
    std::vector<std::string> files;
    for (const PagePicture& page : kPagePictures) {
        files.push_back(fmt::format("Art\\lorecodex\\Icons\\pages\\{} large.pcx", page.key));
        files.push_back(fmt::format("Art\\lorecodex\\Icons\\pages\\{} small.pcx", page.key));
    }
    for (std::size_t page = 0; page < kPagePictures.size(); ++page)
        if (!hasMapPicture(kPagePictures[page].key))
            icons.push_back(
                {files[2 * page], files[2 * page + 1], kPagePictures[page].emblem, kPagePictures[page].enamel});
    for (const IconSpec& icon : icons) {
        writePicture(workshop, icon.large, {128, 128}, [&](Drawing& drawing) { medallion(drawing, icon); });
        // The small picture is laid over a square of its page's frame colour and covers all but a thin border of it,
        // so it brings its own ground: a clear corner would let the frame colour flood the whole square. It is a
        // square enamel tile, so that the square frame round it holds it without corners of another colour.
        writePicture(workshop, icon.small, {32, 32}, [&](Drawing& drawing) {
            const Box tile = drawing.bounds();
            drawing.fill(rectangle(tile), icon.enamel.paint());
            drawing.stroke(rectangle(tile.inset(1.5F)), sheen(), 1.5F);
            drawing.fill(Emblem(icon.emblem, tile.square(0.66F)), kIvory.light);
        });
    }
}

} // namespace

int main(int argc, char** argv)
{
    return kit::runFamily(argc, argv, "Makes the encyclopedia's pictures.",
                          {
                              {"backgrounds", makeBackgrounds},
                              {"covers", makeCovers},
                              {"bars", makeBars},
                              {"arrows", makeArrows},
                              {"connectors", makeConnectors},
                              {"icons", makeIcons},
                              {"terrains", makeTerrainIcons},
                          });
}
