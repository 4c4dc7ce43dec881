#include "editor/pages/rules_page.h"

#include "core/scenario/rule_set.h"
#include "editor/map/art_sheets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <limits>
#include <map>
#include <set>

namespace editor {
namespace {

constexpr int kColumns = 3;
constexpr int kListHeight = 190;
constexpr QSize kResourceIconSize{core::kResourceBox.width, core::kResourceBox.height};
constexpr int kMaxSpaceshipParts = core::GeneralRules::kMaxSpaceshipPartKinds;

/// A resource's picture with its shade, as the map shows it; empty for a number that has none.
QPixmap resourcePicture(const ArtSheets& art, int icon)
{
    QPixmap picture(kResourceIconSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    art.draw(painter, {core::ArtSet::ResourceShadows, 0, icon}, {});
    art.draw(painter, {core::ArtSet::Resources, 0, icon}, {});
    return picture;
}

/// A spin box whose arrows stay within the field's range, while any number can be typed: the page refuses those
/// outside the range when it commits, and says which field was wrong.
class RangeSpinBox : public QSpinBox {
public:
    RangeSpinBox(int minimum, int maximum, QWidget* parent) : QSpinBox(parent), m_minimum(minimum), m_maximum(maximum)
    {
        setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        setAlignment(Qt::AlignRight);
        setMinimumWidth(fontMetrics().horizontalAdvance(QString::number(std::min(minimum, -maximum))) + 40);
    }

    void stepBy(int steps) override { setValue(std::clamp(value() + steps, m_minimum, m_maximum)); }

protected:
    StepEnabled stepEnabled() const override
    {
        StepEnabled enabled = StepNone;
        if (value() > m_minimum)
            enabled |= StepDownEnabled;
        if (value() < m_maximum)
            enabled |= StepUpEnabled;
        return enabled;
    }

private:
    int m_minimum;
    int m_maximum;
};

bool isBoxed(FieldKind kind)
{
    return kind == FieldKind::Flags || kind == FieldKind::RecordFlags || kind == FieldKind::Table;
}

/// Lays the page's group boxes out in rows of `kColumns`; a box that does not fit in the rest of a row starts the
/// next. The rows that hold lists take whatever height the page has to spare.
class BoxGrid {
public:
    explicit BoxGrid(QWidget* content) : m_content(content), m_grid(new QGridLayout(content)) {}

    QGroupBox* addBox(const QString& title, int span = 1)
    {
        auto* box = new QGroupBox(title, m_content);
        const int column = m_place % kColumns;
        if (column + span > kColumns)
            m_place += kColumns - column;
        m_grid->addWidget(box, m_place / kColumns, m_place % kColumns, 1, span);
        m_place += span;
        return box;
    }

    QGroupBox* addListBox(const QString& title)
    {
        m_listRows.insert(m_place / kColumns);
        return addBox(title);
    }

    /// Shares out the room, once every box is in.
    void stretch()
    {
        if (m_listRows.empty())
            m_grid->setRowStretch(m_grid->rowCount(), 1);
        for (const int row : m_listRows)
            m_grid->setRowStretch(row, 1);
        for (int column = 0; column < kColumns; ++column)
            m_grid->setColumnStretch(column, 1);
    }

private:
    QWidget* m_content;
    QGridLayout* m_grid;
    std::set<int> m_listRows;
    int m_place = 0;
};

QFormLayout* newForm(QGroupBox* box)
{
    auto* form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // A field goes below its label where the page has no room for both on one line, so that a page of many long
    // labels fits its sheet without a sideways scroll bar.
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    return form;
}

/// A row of the form's field column: the control, and beside it what goes with it.
QWidget* besideEachOther(QWidget* parent, QWidget* control, QWidget* companion, Qt::Alignment alignment = {})
{
    auto* row = new QWidget(parent);
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(control, 1, alignment);
    rowLayout->addWidget(companion);
    return row;
}

} // namespace

void CRulesPage::buildControls()
{
    auto* scroll = new QScrollArea(m_main);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    BoxGrid boxes(content);
    scroll->setWidget(content);
    auto* mainLayout = new QVBoxLayout(m_main);
    mainLayout->addWidget(scroll);

    std::map<QString, QFormLayout*> forms;
    for (const Field& field : m_table.fields) {
        auto control = std::make_unique<Control>();
        control->field = &field;
        if (field.kind == FieldKind::Table) {
            control->widget = buildTable(field, boxes.addListBox(field.group));
        } else if (isBoxed(field.kind)) {
            control->widget = buildFlagList(field, boxes.addListBox(field.group));
        } else {
            QFormLayout*& form = forms[field.group];
            if (!form)
                form = newForm(boxes.addBox(field.group));
            control->widget = addFormRow(*control, *form);
        }
        m_controls.push_back(std::move(control));
    }
    if (m_table.tag == core::Tag("RULE")) {
        QGroupBox* box = boxes.addBox(tr("Spaceship Parts"));
        auto* layout = new QVBoxLayout(box);
        layout->addWidget(buildSpaceshipParts());
    }
    boxes.stretch();
}

QWidget* CRulesPage::buildTable(const Field& field, QGroupBox* box)
{
    auto* table = new QTableWidget(0, static_cast<int>(field.choices.size()), box);
    table->setHorizontalHeaderLabels(field.choices);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setMinimumHeight(kListHeight);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(table);
    connect(table, &QTableWidget::itemChanged, this, &CRulesPage::SetModifiedIfVisible);
    return table;
}

QWidget* CRulesPage::buildFlagList(const Field& field, QGroupBox* box)
{
    auto* list = new QListWidget(box);
    list->setMinimumHeight(kListHeight);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(list);
    for (const QString& name : field.choices) {
        auto* item = new QListWidgetItem(name, list);
        item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        item->setCheckState(Qt::Unchecked);
    }
    connect(list, &QListWidget::itemChanged, this, &CRulesPage::SetModifiedIfVisible);
    return list;
}

QWidget* CRulesPage::addFormRow(Control& control, QFormLayout& form)
{
    const Field& field = *control.field;
    QWidget* widget = nullptr;
    switch (field.kind) {
    case FieldKind::Integer: {
        auto* spin = new RangeSpinBox(field.minimum, field.maximum, m_main);
        connect(spin, &QSpinBox::valueChanged, this, &CRulesPage::SetModifiedIfVisible);
        if (field.showsResourceIcon && m_art) {
            auto* picture = new QLabel(m_main);
            picture->setFixedSize(kResourceIconSize);
            const auto show = [this, picture](int icon) { picture->setPixmap(resourcePicture(*m_art, icon)); };
            connect(spin, &QSpinBox::valueChanged, picture, show);
            show(0);
            // The number stays level with its label; the picture hangs beside it.
            form.addRow(field.label, besideEachOther(m_main, spin, picture, Qt::AlignTop));
            return spin;
        }
        if (!field.unit.isEmpty()) {
            form.addRow(field.label, besideEachOther(m_main, spin, new QLabel(field.unit, m_main)));
            return spin;
        }
        widget = spin;
        break;
    }
    case FieldKind::Reference:
    case FieldKind::Choice:
    case FieldKind::Colour: widget = buildComboBox(control); break;
    case FieldKind::Check: widget = buildCheckBox(control); break;
    case FieldKind::Text: {
        auto* line = new QLineEdit(m_main);
        line->setMaxLength(field.maximum);
        connect(line, &QLineEdit::textEdited, this, &CRulesPage::SetModifiedIfVisible);
        widget = line;
        break;
    }
    case FieldKind::Lines: {
        auto* lines = new QPlainTextEdit(m_main);
        lines->setMinimumHeight(field.lineCount <= 5 ? 100 : 160);
        connect(lines, &QPlainTextEdit::textChanged, this, &CRulesPage::SetModifiedIfVisible);
        widget = lines;
        break;
    }
    default: break;
    }
    if (field.kind == FieldKind::Check)
        form.addRow(widget);
    else
        form.addRow(field.label, widget);
    return widget;
}

QWidget* CRulesPage::buildComboBox(Control& control)
{
    const Field& field = *control.field;
    auto* combo = new QComboBox(m_main);
    combo->setMaxVisibleItems(24);
    // A link is checked before it counts as a change.
    const bool linksRecords = !field.selfLinkText.isEmpty();
    if (!linksRecords)
        connect(combo, &QComboBox::currentIndexChanged, this, &CRulesPage::SetModifiedIfVisible);
    const bool commitsAtOnce = field.kind != FieldKind::Colour && storesAtOnce(field);
    if (commitsAtOnce || linksRecords)
        connect(combo, &QComboBox::activated, this,
                [this, control = &control, commitsAtOnce](int entry) { chooseEntry(*control, entry, commitsAtOnce); });
    return combo;
}

void CRulesPage::chooseEntry(Control& control, int entry, bool commitsAtOnce)
{
    if (m_loading || m_current < 0)
        return;
    auto* combo = static_cast<QComboBox*>(control.widget);
    const QString loop = loopThrough(*control.field, m_current, entry - noneEntries(*control.field));
    if (!loop.isEmpty()) {
        const bool wasLoading = std::exchange(m_loading, true);
        combo->setCurrentIndex(control.acceptedEntry);
        m_loading = wasLoading;
        refuse(control.widget, loop);
        return;
    }
    // A choice on which other fields depend, such as a building's category, applies at once; when another field
    // holds a value it refuses, the choice goes back.
    const int previous = control.acceptedEntry;
    if (commitsAtOnce && !CommitItem()) {
        const bool wasLoading = std::exchange(m_loading, true);
        combo->setCurrentIndex(previous);
        m_loading = wasLoading;
        return;
    }
    if (entry != previous)
        SetModifiedIfVisible();
    control.acceptedEntry = combo->currentIndex();
}

QWidget* CRulesPage::buildCheckBox(Control& control)
{
    auto* check = new QCheckBox(control.field->label, m_main);
    connect(check, &QCheckBox::toggled, this, &CRulesPage::SetModifiedIfVisible);
    if (storesAtOnce(*control.field))
        connect(check, &QCheckBox::clicked, this, [this, check, control = &control] {
            if (m_loading || m_current < 0 || CommitItem())
                return;
            // Refused by another field: the box shows what the record still holds.
            const bool wasLoading = std::exchange(m_loading, true);
            showCheck(check, control->loadedNumber != 0);
            m_loading = wasLoading;
        });
    return check;
}

QWidget* CRulesPage::buildSpaceshipParts()
{
    auto* parts = new QWidget(m_main);
    auto* form = new QFormLayout(parts);
    m_partCount = new QSpinBox(parts);
    m_partCount->setRange(0, kMaxSpaceshipParts);
    m_partCount->setAlignment(Qt::AlignRight);
    // The count applies on a step or when its editing ends, never halfway through typing a number.
    m_partCount->setKeyboardTracking(false);
    m_parts = new QComboBox(parts);
    m_partNeeded = new RangeSpinBox(0, kMaxSpaceshipParts, parts);
    form->addRow(tr("Spaceship Parts:"), m_partCount);
    // "Number of [part] needed: [count]" reads as one line.
    m_partRow = new QWidget(parts);
    auto* partLayout = new QHBoxLayout(m_partRow);
    partLayout->setContentsMargins(0, 0, 0, 0);
    partLayout->addWidget(new QLabel(tr("Number of "), m_partRow));
    partLayout->addWidget(m_parts, 1);
    partLayout->addWidget(new QLabel(tr("needed:"), m_partRow));
    partLayout->addWidget(m_partNeeded, 1);
    form->addRow(m_partRow);
    connect(m_partCount, &QSpinBox::valueChanged, this, &CRulesPage::OnChangePartCount);
    // Another part is shown only once every field of the page holds a value it accepts.
    connect(m_parts, &QComboBox::activated, this, [this](int part) {
        const bool shown = CommitItem() && SelectPart(part);
        const bool wasLoading = std::exchange(m_loading, true);
        m_parts->setCurrentIndex(shown ? part : m_shownPart);
        m_loading = wasLoading;
    });
    connect(m_partNeeded, &QSpinBox::valueChanged, this, [this] { SetModifiedIfVisible(); });
    return parts;
}

} // namespace editor
