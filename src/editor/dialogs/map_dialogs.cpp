/*
 * These dialogs collect the user's choices for the map editor: an entry of a list, a world size
 * with a base terrain, the settings of world generation, and one option. Each is filled in its
 * constructor and read through its getters once it has closed. CWorldSetupDlg alone writes to the
 * map, and does so in its accept, so Cancel leaves the map as it was. The settings table, the
 * constructor and accept of that dialog share one fixed order of six settings, and an entry's
 * position in a combo box doubles as its enum value.
 */
#include "editor/dialogs/map_dialogs.h"

#include "editor/document/edit_map.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace editor {
namespace {

// Connecting to QDialog::accept still reaches an override such as CWorldSetupDlg::accept, because
// a call through a pointer to a virtual member is dispatched by the object's real type.
QDialogButtonBox* okCancel(QDialog* dialog)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QComboBox* comboOf(const QStringList& names, int selected, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->addItems(names);
    // A selection out of range falls back to the nearest entry: with three names, 7 selects index
    // 2 and -1 selects index 0. The list needs at least one name, or the upper bound would lie
    // below the lower one.
    combo->setCurrentIndex(std::clamp(selected, 0, static_cast<int>(names.size()) - 1));
    return combo;
}

struct SettingChoices {
    const char* label;
    QStringList choices; ///< Without "Random", which every setting offers last.
};

// The order of the rows is the order of the selected array in CWorldSetupDlg's constructor and of
// at(0) to at(5) in its accept. A row moved here must be moved in both, or a choice lands in
// another setting. Within a row, the order must follow the setting's enum, since indexes are cast
// to it.
const std::array<SettingChoices, 6>& settingChoices()
{
    static const std::array<SettingChoices, 6> choices = {{
        {"Climate:", {"Arid", "Normal", "Wet"}},
        {"Barbarians:", {"Villages only", "Roaming", "Restless", "Raging"}},
        {"Land form:", {"Islands", "Continents", "One great land"}},
        {"Ocean coverage:", {"80% water", "70% water", "60% water"}},
        {"Temperature:", {"Cool", "Temperate", "Warm"}},
        {"Age:", {"3 billion years", "4 billion years", "5 billion years"}},
    }};
    return choices;
}

template <typename Choice>
int selectedOf(const core::WorldSetting<Choice>& setting)
{
    return static_cast<int>(setting.selected);
}

// Random stays in selected, so the dialog shows it again next time, while actual gets the concrete
// value 1, which is "Normal" for the climate. For any other choice both hold the same value.
template <typename Choice>
void store(core::WorldSetting<Choice>& setting, int index)
{
    setting.selected = static_cast<Choice>(index);
    setting.actual = index == static_cast<int>(Choice::Random) ? Choice{1} : setting.selected;
}

} // namespace

CSelectItemDlg::CSelectItemDlg(const QString& caption, const QString& prompt, const QStringList& names, int selected,
                               QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(prompt, this));
    m_list->addItems(names);
    m_list->setCurrentRow(std::clamp(selected, 0, static_cast<int>(names.size()) - 1));
    // Leaves room for one row more than there are names, up to 16 rows: 5 names ask for 6 rows, 40
    // names for 16.
    m_list->setMinimumHeight(m_list->sizeHintForRow(0) * std::min(16, static_cast<int>(names.size()) + 1));
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(m_list);
    layout->addWidget(okCancel(this));
}

int CSelectItemDlg::GetSelectedIndex() const
{
    return m_list->currentRow();
}

QString CSelectItemDlg::GetSelectedText() const
{
    // Without a current row this gives an empty text, where GetSelectedIndex gives -1.
    return m_list->currentItem() ? m_list->currentItem()->text() : QString();
}

// Nothing is cleared here; the dialog only offers the two choices, and the caller acts on the
// indexes.
CClearMapDlg::CClearMapDlg(const QStringList& worldSizes, int worldSize, const QStringList& terrains, int terrain,
                           QWidget* parent)
    : QDialog(parent), m_worldSizes(comboOf(worldSizes, worldSize, this)), m_terrains(comboOf(terrains, terrain, this))
{
    setWindowTitle(tr("Clear Map"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Select world size:"), this), 0, Qt::AlignHCenter);
    layout->addWidget(m_worldSizes);
    layout->addWidget(new QLabel(tr("Select base terrain type:"), this), 0, Qt::AlignHCenter);
    layout->addWidget(m_terrains);
    layout->addWidget(okCancel(this));
}

CWorldSetupDlg::CWorldSetupDlg(CEditMap& map, const QStringList& worldSizes, QWidget* parent)
    : QDialog(parent), m_map(map), m_worldSize(comboOf(worldSizes, map.characteristics.worldSize, this)),
      m_useSeed(new QCheckBox(tr("World seed"), this)), m_seed(new QSpinBox(this))
{
    setWindowTitle(tr("World Setup"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow(tr("World size:"), m_worldSize);
    const core::WorldCharacteristics& world = map.characteristics;
    const std::array<int, kSettings> selected = {selectedOf(world.climate),     selectedOf(world.barbarianActivity),
                                                 selectedOf(world.landForm),    selectedOf(world.oceanCoverage),
                                                 selectedOf(world.temperature), selectedOf(world.age)};
    for (int index = 0; index < kSettings; ++index) {
        const SettingChoices& setting = settingChoices()[static_cast<std::size_t>(index)];
        QStringList names;
        for (const QString& choice : setting.choices)
            names << tr(qPrintable(choice));
        names << tr("Random");
        m_settings[static_cast<std::size_t>(index)] = comboOf(names, selected[static_cast<std::size_t>(index)], this);
        form->addRow(tr(setting.label), m_settings[static_cast<std::size_t>(index)]);
    }
    m_seed->setRange(1, std::numeric_limits<int>::max());
    // The spin box holds a signed int from 1 up, so a stored seed of 0 or above 2147483647 is
    // shown as 1.
    m_seed->setValue(map.generatorSeed > 0 && map.generatorSeed <= std::numeric_limits<int>::max()
                         ? static_cast<int>(map.generatorSeed)
                         : 1);
    // Matches the check box, which starts unchecked; toggling it then enables or disables the
    // number. GetSeed returns the number in either state, so UseSeed has to be asked first.
    m_seed->setEnabled(false);
    connect(m_useSeed, &QCheckBox::toggled, m_seed, &QWidget::setEnabled);
    form->addRow(m_useSeed, m_seed);
    layout->addLayout(form);
    layout->addWidget(okCancel(this));
}

bool CWorldSetupDlg::UseSeed() const
{
    return m_useSeed->isChecked();
}

std::uint32_t CWorldSetupDlg::GetSeed() const
{
    return static_cast<std::uint32_t>(m_seed->value());
}

// Writes the characteristics only; the map's tiles and its generatorSeed stay as they are.
void CWorldSetupDlg::accept()
{
    core::WorldCharacteristics& world = m_map.characteristics;
    world.worldSize = m_worldSize->currentIndex();
    const auto at = [&](int index) { return m_settings[static_cast<std::size_t>(index)]->currentIndex(); };
    store(world.climate, at(0));
    store(world.barbarianActivity, at(1));
    store(world.landForm, at(2));
    store(world.oceanCoverage, at(3));
    store(world.temperature, at(4));
    store(world.age, at(5));
    QDialog::accept();
}

COptionsDlg::COptionsDlg(bool randomize, QWidget* parent)
    : QDialog(parent), m_randomize(randomize), m_box(new QCheckBox(tr("Randomize bonus grassland tiles"), this))
{
    setWindowTitle(tr("Orv3Edit Advanced Options"));
    auto* layout = new QVBoxLayout(this);
    m_box->setChecked(randomize);
    layout->addWidget(m_box);
    auto* defaults = new QPushButton(tr("&Defaults"), this);
    connect(defaults, &QPushButton::clicked, this, [this] {
        SetDefaults();
        m_box->setChecked(m_randomize);
    });
    layout->addWidget(defaults, 0, Qt::AlignHCenter);
    auto* buttons = okCancel(this);
    // okCancel connected QDialog::accept first, and slots run in the order of connection, so the
    // value is stored just after the dialog is accepted. It is in place when exec returns, but a
    // slot on the dialog's own accepted signal would still read the old one.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { m_randomize = m_box->isChecked(); });
    layout->addWidget(buttons);
    // The window's caption is wider than its one check box; without room it is cut in the middle.
    constexpr int kCaptionButtons = 120;
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) * 5 / 4 + kCaptionButtons);
}

void COptionsDlg::SetDefaults()
{
    m_randomize = true;
}

} // namespace editor
