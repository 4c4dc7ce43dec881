// The commands of the Map menu that act on the whole map, and the texts that the status bar shows.

#include "core/mapgen/map_generator.h"
#include "editor/dialogs/map_dialogs.h"
#include "editor/document/document.h"
#include "editor/game_text.h"
#include "editor/map/map_view.h"

#include <QApplication>
#include <QProgressDialog>
#include <QScrollBar>

namespace editor {
namespace {

/// How close to the top or the bottom of the map the ice must be to be seen.
constexpr int kIceRowsHeight = 96;
constexpr int kProgressStepSize = 10;

QStringList namesOf(COrv3EditDoc& document, const char* tag)
{
    NameList names;
    document.QueryItem(REQ_FILL_COMBO, ItemRef(tag, &names), kScopeNotMap);
    QStringList list;
    for (const std::string& name : names)
        list << toQString(name);
    return list;
}

/// The wait cursor for as long as it lives.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void COrv3EditView::OnMapPolarIceCaps()
{
    if (!hasMap())
        return;
    map().wrapFlags.set(core::WrapFlag::IceCaps, !map().wrapFlags.has(core::WrapFlag::IceCaps));
    markMapModified();
    if (map().wrapsY())
        return;
    const int top = verticalScrollBar()->value();
    const int total = verticalScrollBar()->maximum() + verticalScrollBar()->pageStep();
    if (top < kIceRowsHeight || viewport()->height() + top >= total - kIceRowsHeight)
        invalidate();
}

void COrv3EditView::OnMapClear()
{
    if (m_document.IsSectionModified(kMapModified) && m_document.PromptSaveChanges() == 0)
        return;
    CClearMapDlg dialog(namesOf(m_document, "WSIZ"), map().characteristics.worldSize,
                        namesOf(m_document, "TERR") + SpecialTerrainNames(), slot(BrushKind::Terrain).item, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const WaitCursor wait;
    map().characteristics.worldSize = dialog.GetWorldSize();
    // A size the rules do not hold leaves no map to fill: the view shows what is left instead.
    if (!map().ResetToWorldSize())
        return ResetView();
    // An entry past the rules' terrain types that is not one of the three special ones has no record to fill with.
    const int item = dialog.GetTerrain();
    const bool knownItem =
        item >= kBonusGrasslandItem ? item < kTerrainItemCount : item < m_document.Rules().terrainCount();
    map().FillTerrain(knownItem ? item : static_cast<int>(core::TerrainType::Ocean), m_randomizeBonusGrassland);
    m_document.SetSectionModified(kMapModified, true);
    showRebuiltMap();
}

void COrv3EditView::OnMapGenerate()
{
    if (m_document.IsSectionModified(kMapModified) && m_document.PromptSaveChanges() == 0)
        return;
    CWorldSetupDlg setup(map(), namesOf(m_document, "WSIZ"), this);
    if (setup.exec() != QDialog::Accepted)
        return;
    const WaitCursor wait;
    // A size the rules do not hold leaves no map for the generator to work on.
    if (!map().ResetToWorldSize())
        return ResetView();

    QProgressDialog progress(QString(), QString(), 0, core::kGeneratorSteps * kProgressStepSize, this);
    progress.setWindowTitle(tr("Building world..."));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    progress.setValue(0);
    const auto step = [&progress] {
        progress.setValue(progress.value() + kProgressStepSize);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    map().Generate(setup.UseSeed() ? setup.GetSeed() : 0, step);
    m_document.SetSectionModified(kMapModified, true);
    showRebuiltMap();
}

/// A map rebuilt in place keeps the view where it was, as far as the new size allows.
void COrv3EditView::showRebuiltMap()
{
    UpdateScrollSizes();
    invalidate();
    emit statusChanged();
}

// The status bar

QString COrv3EditView::BrushText() const
{
    const BrushSlot& brush = Slot(m_brushKind);
    return tr("Brush: %1,%2").arg(brush.name).arg(brush.size + 1);
}

bool COrv3EditView::IsMouseOverMap() const
{
    return IsOnMap(PointToTile(m_lastMouse));
}

QString COrv3EditView::PositionTextUnderMouse() const
{
    const core::TilePos tile = PointToTile(m_lastMouse);
    return tr("X:%1,Y:%2").arg(tile.x).arg(tile.y);
}

std::optional<QString> COrv3EditView::TerrainTextUnderMouse() const
{
    const core::TilePos tile = PointToTile(m_lastMouse);
    if (!IsOnMap(tile))
        return std::nullopt;
    const int item = map().TerrainItem(tile, false);
    if (item >= kBonusGrasslandItem)
        return SpecialTerrainNames()[item - kBonusGrasslandItem];
    const core::RuleSet& rules = m_document.Rules();
    return item < rules.terrainCount() ? toQString(rules.terrains[static_cast<std::size_t>(item)].name) : QString();
}

std::optional<QString> COrv3EditView::SeedText() const
{
    if (!hasMap())
        return std::nullopt;
    return tr("Seed:%1").arg(map().generatorSeed);
}

} // namespace editor
