/*
 * Shows and edits the records of one rules section, driven by a table of fields that says how a
 * value is read, limited and written back. OnSetActive fills the lists, then LoadItem copies a
 * record into the controls and remembers what they showed. CommitItem checks the values, stores
 * those that differ and restores a copy of the rules if they became unsound. Moving to another
 * record, adding and renaming commit first, and a refusal stops them. Lists must be filled before
 * a record is loaded, because loading selects entries in them. m_current is the shown record, -1
 * for none.
 */
#include "editor/pages/rules_page.h"

#include "base/math.h"
#include "core/scenario/rule_set.h"
#include "core/scenario/validation.h"
#include "editor/dialogs/name_dialog.h"
#include "editor/document/document.h"
#include "editor/document/rules_sections.h"
#include "editor/game_text.h"
#include "editor/map/art_sheets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace editor {
namespace {

constexpr QSize kSwatchSize{130, 10};
// The same cap bounds two things: how many kinds of part there are and how many of one kind are
// needed.
constexpr int kMaxSpaceshipParts = core::GeneralRules::kMaxSpaceshipPartKinds;

/// Keeps a stored number within its field's range; a range whose top lies below its bottom gives the bottom.
int limitTo(int value, int minimum, int maximum)
{
    // std::clamp is undefined when the maximum lies below the minimum, so that case is settled
    // here first: limitTo(7, 5, 3) gives 5.
    if (value < minimum || maximum < minimum)
        return minimum;
    return std::min(value, maximum);
}

/// A number whose control is disabled is neither checked nor taken from the control, but is still kept within its
/// range, as every stored number is.
bool keepInRange(const Field& field, void* data)
{
    if (field.kind != FieldKind::Integer)
        return false;
    const std::int64_t value = field.getNumber(data);
    // The 64-bit number is brought into the range of int before the cast, which could otherwise
    // wrap. 4294967297 would become 1 and pass as valid; here it becomes 2147483647 and then the
    // field's maximum.
    const int limited = limitTo(static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                                          std::numeric_limits<int>::max())),
                                field.minimum, field.maximum);
    if (value == limited)
        return false;
    field.setNumber(data, limited);
    return true;
}

QString withoutColon(QString label)
{
    // The message built from the label adds a colon of its own, so one left here would show twice.
    if (label.endsWith(':'))
        label.chop(1);
    return label;
}

/// The number in a cell of a table, if it holds one.
std::optional<int> cellNumber(const QTableWidget& table, int row, int column)
{
    const QTableWidgetItem* item = table.item(row, column);
    bool isNumber = false;
    // isNumber stays false for a cell without an item, and toInt clears it for empty text, for
    // text such as "3x" and for a number too large for int. Spaces around the number are accepted.
    const int value = item ? item->text().trimmed().toInt(&isNumber) : 0;
    return isNumber ? std::optional<int>(value) : std::nullopt;
}

} // namespace

CRulesPage::CRulesPage(COrv3EditDoc& document, const PageTable& table, QWidget* parent, const ArtSheets* art)
    : QWidget(parent), m_document(document), m_table(table), m_art(art)
{
    auto* layout = new QVBoxLayout(this);
    // On a page with a single record the list and its buttons are not created. m_items, m_rename,
    // m_add and m_delete then stay null, so code shared by both kinds of page must test them
    // before use.
    if (!isSingleRecord()) {
        auto* top = new QHBoxLayout;
        top->addWidget(new QLabel(table.itemLabel, this));
        m_items = new QComboBox(this);
        m_items->setMinimumWidth(260);
        m_items->setMaxVisibleItems(24);
        top->addWidget(m_items);
        m_rename = new QPushButton(tr("&Rename"), this);
        top->addWidget(m_rename);
        if (table.addsAndDeletes) {
            m_add = new QPushButton(tr("&Add"), this);
            m_delete = new QPushButton(tr("&Delete"), this);
            top->addWidget(m_add);
            top->addWidget(m_delete);
            connect(m_add, &QPushButton::clicked, this, &CRulesPage::OnAdd);
            connect(m_delete, &QPushButton::clicked, this, &CRulesPage::OnDelete);
        }
        top->addStretch();
        layout->addLayout(top);
        connect(m_rename, &QPushButton::clicked, this, &CRulesPage::OnRename);
        // QComboBox emits activated only for a choice by the user, so putting the old entry back
        // after a refused commit does not run this handler again.
        connect(m_items, &QComboBox::activated, this, [this](int index) {
            if (index != m_current && !SelectItem(index))
                m_items->setCurrentIndex(m_current);
        });
    }
    m_main = new QGroupBox(this);
    layout->addWidget(m_main, 1);
    buildControls();
}

CRulesPage::~CRulesPage() = default;

bool CRulesPage::hasDependentFields() const
{
    return std::ranges::any_of(m_table.fields, [](const Field& field) { return field.applies != nullptr; });
}

bool CRulesPage::storesAtOnce(const Field& field) const
{
    // Where the page names the fields that others follow, only those; otherwise any choice may matter.
    if (std::ranges::any_of(m_table.fields, &Field::decidesOthers))
        return field.decidesOthers;
    return hasDependentFields();
}

bool CRulesPage::isSingleRecord() const
{
    // A table without a label for its record list describes a section with one record, always
    // loaded as index 0.
    return m_table.itemLabel.isEmpty();
}

// Records

int CRulesPage::recordCount() const
{
    // The document writes its answer through the pointer in the ItemRef. Starting from 0 means
    // that an unanswered request reads as a section without records.
    int count = 0;
    m_document.QueryItem(REQ_GET_COUNT, ItemRef(m_table.tag, &count), kScopeNotMap);
    return count;
}

void* CRulesPage::record(int index)
{
    // Null means that the document gave no record for this index, which LoadItem and CommitItem
    // test for. The type behind the pointer depends on the section, so the values are reached
    // through the accessors of Field. Fetch the pointer again after records are added or deleted
    // instead of keeping it.
    void* found = nullptr;
    m_document.QueryItem(REQ_GET_ITEM, ItemRef(m_table.tag, &found, index), kScopeNotMap);
    return found;
}

QString CRulesPage::recordName(int index) const
{
    const RulesSection* section = rulesSectionOf(m_table.tag);
    if (!section || !base::inRange(index, recordCount()))
        return {};
    return toQString(section->name(m_document.Rules(), index));
}

QString CRulesPage::loopThrough(const Field& field, int from, int to)
{
    // A field without this text is not checked for loops, so any link through it is accepted here.
    if (field.selfLinkText.isEmpty())
        return {};
    // A file may hold a loop that does not pass through `from`: no walk takes more steps than there are records.
    int previous = from;
    // The walk starts at the proposed target, so the link that `from` holds now is never read.
    // Linking 2 to 5, where 5 links to 7 and 7 to 2, visits 5, 7 and 2, and the message names 7 as
    // the record that closes the loop. If `to` equals `from`, the first step already answers with
    // the text for a self link. A number outside the records, such as -1, ends the chain without a
    // loop.
    int next = to;
    for (int step = 0; step <= recordCount() && base::inRange(next, recordCount()); ++step) {
        if (next == from)
            return step == 0 ? field.selfLinkText.arg(recordName(from))
                             : field.loopLinkText.arg(recordName(from), recordName(to), recordName(previous),
                                                      recordName(from));
        previous = next;
        next = static_cast<int>(field.getNumber(record(next)));
    }
    return {};
}

QStringList CRulesPage::namesOf(core::Tag section) const
{
    NameList names;
    // For the general rules the names wanted are those of the spaceship parts, which have a
    // request of their own.
    const int code = section == core::Tag("RULE") ? REQ_FILL_PART_COMBO : REQ_FILL_COMBO;
    m_document.QueryItem(code, ItemRef(section, &names), kScopeNotMap);
    QStringList list;
    for (const std::string& name : names)
        list << toQString(name);
    return list;
}

bool CRulesPage::IsNameUnique(const std::string& name) const
{
    const RulesSection* section = rulesSectionOf(m_table.tag);
    // The current record is compared too. Renaming a record to its own name never gets this far,
    // because askName treats an unchanged name as a cancel.
    for (int index = 0; index < recordCount(); ++index) {
        if (section->name(m_document.Rules(), index) == name)
            return false;
    }
    return true;
}

// Activation

void CRulesPage::OnSetActive()
{
    // This has to come before LoadItem, which takes the number of entries and rows from the lists.
    // Clearing them also drops their selection, so a record must be loaded afterwards.
    FillComboBoxes();
    if (isSingleRecord()) {
        LoadItem(0);
        return;
    }
    const int count = recordCount();
    if (count == 0) {
        m_current = -1;
        EnableGroup(false);
        return;
    }
    // A page that had no current record (-1) starts at the first one, and an index past the end
    // falls back to the last.
    m_current = std::clamp(m_current, 0, count - 1);
    m_items->setCurrentIndex(m_current);
    LoadItem(m_current);
}

bool CRulesPage::OnKillActive()
{
    // Without a current record the controls stand for nothing that could be stored, so the page
    // may be left.
    return m_current < 0 || CommitItem();
}

void CRulesPage::FillComboBoxes()
{
    // The former value is put back at the end instead of false, so that a caller which has already
    // set the flag stays covered after this method returns. The same pattern is used wherever
    // m_loading is set.
    const bool wasLoading = std::exchange(m_loading, true);
    if (m_items) {
        m_items->clear();
        m_items->addItems(namesOf(m_table.tag));
    }
    for (const std::unique_ptr<Control>& control : m_controls) {
        const Field& field = *control->field;
        if (field.kind == FieldKind::Reference || field.kind == FieldKind::Choice) {
            auto* combo = static_cast<QComboBox*>(control->widget);
            combo->clear();
            // The extra first entry shifts the records by one in the list, which noneEntries
            // accounts for when a value is loaded or stored.
            if (field.kind == FieldKind::Reference && field.offersNone)
                combo->addItem(tr("None"));
            combo->addItems(field.kind == FieldKind::Reference ? namesOf(field.section) + field.extraNames
                                                               : field.choices);
        } else if (field.kind == FieldKind::Colour) {
            auto* combo = static_cast<QComboBox*>(control->widget);
            combo->clear();
            combo->setIconSize(kSwatchSize);
            // The swatches have no text. An entry's position in the palette is the number that the
            // record holds, so the order must be kept.
            for (const base::Rgb colour : m_document.PaletteColours()) {
                QPixmap swatch(kSwatchSize);
                swatch.fill(QColor(colour.red, colour.green, colour.blue));
                combo->addItem(QIcon(swatch), QString());
            }
        } else if (field.kind == FieldKind::Table) {
            auto* table = static_cast<QTableWidget*>(control->widget);
            // Row n stands for record n of the other section, and LoadItem and storeValue pass the
            // row number on as that record's index.
            const QStringList rows = namesOf(field.section);
            table->setRowCount(static_cast<int>(rows.size()));
            table->setVerticalHeaderLabels(rows);
        } else if (field.kind == FieldKind::RecordFlags) {
            auto* list = static_cast<QListWidget*>(control->widget);
            list->clear();
            for (const QString& name : namesOf(field.section)) {
                auto* item = new QListWidgetItem(name, list);
                item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
                item->setCheckState(Qt::Unchecked);
            }
        }
    }
    m_loading = wasLoading;
}

bool CRulesPage::ShowItem(int index)
{
    // Asking for the record already on show succeeds without a commit, as does any request on a
    // page without a list.
    if (!m_items || index == m_current)
        return true;
    if (!SelectItem(index))
        return false;
    m_items->setCurrentIndex(index);
    return true;
}

QWidget* CRulesPage::ControlOf(const QString& label) const
{
    for (const std::unique_ptr<Control>& control : m_controls) {
        if (control->field->label == label)
            return control->widget;
    }
    return nullptr;
}

bool CRulesPage::SelectItem(int index)
{
    // On refusal nothing is loaded, so the user's entries stay in the controls to be corrected.
    // Callers must then leave the list on m_current or put it back there.
    if (m_current >= 0 && !CommitItem())
        return false;
    LoadItem(index);
    return true;
}

// Loading and committing

void CRulesPage::LoadItem(int index)
{
    void* data = record(index);
    // Without a record the method leaves m_current and the controls as they were. Callers that
    // want "no record" in that case set m_current to -1 beforehand.
    if (!data)
        return;
    m_current = index;
    const bool wasLoading = std::exchange(m_loading, true);
    m_main->setTitle(isSingleRecord() ? m_table.title : recordName(index));
    for (const std::unique_ptr<Control>& control : m_controls) {
        const Field& field = *control->field;
        switch (field.kind) {
        case FieldKind::Integer:
            // The record's own number is remembered, not the one the spin box shows. If the box
            // had to limit it, the two differ and the next commit stores the limited number.
            control->loadedNumber = field.getNumber(data);
            static_cast<QSpinBox*>(control->widget)->setValue(static_cast<int>(control->loadedNumber));
            break;
        case FieldKind::Reference:
        case FieldKind::Choice:
        case FieldKind::Colour: {
            control->loadedNumber = field.getNumber(data);
            auto* combo = static_cast<QComboBox*>(control->widget);
            // With one entry for None, a stored -1 selects entry 0 and a stored 3 selects entry 4;
            // storeValue subtracts the same offset again. A number that matches no entry leaves
            // the box without a selection.
            const std::int64_t entry = control->loadedNumber + noneEntries(field);
            combo->setCurrentIndex(entry >= 0 && entry < combo->count() ? static_cast<int>(entry) : -1);
            // From here on loadedNumber is a position in the list, not the record's number, and
            // storeValue compares it as such.
            control->loadedNumber = combo->currentIndex();
            control->acceptedEntry = combo->currentIndex();
            break;
        }
        case FieldKind::Check:
            // Any number other than 0 counts as checked. A record holding 5 loads as 1, and if the
            // box is left alone the 5 is not overwritten.
            control->loadedNumber = field.getNumber(data) != 0 ? 1 : 0;
            showCheck(static_cast<QCheckBox*>(control->widget), control->loadedNumber != 0);
            break;
        case FieldKind::Text:
            control->loadedText = field.getText(data);
            static_cast<QLineEdit*>(control->widget)->setText(toQString(control->loadedText));
            // A text longer than its box shows its beginning, not its end.
            static_cast<QLineEdit*>(control->widget)->setCursorPosition(0);
            // The text is read back from the box, which may have shortened or altered it. Without
            // this a text the user never touched could differ on commit and be stored as a change.
            control->loadedText = toGameText(static_cast<QLineEdit*>(control->widget)->text());
            break;
        case FieldKind::Lines: {
            control->loadedLines = field.getLines(data);
            QString text;
            for (const std::string& line : control->loadedLines)
                text += toQString(line) + '\n';
            static_cast<QPlainTextEdit*>(control->widget)->setPlainText(text);
            break;
        }
        case FieldKind::Table: {
            auto* table = static_cast<QTableWidget*>(control->widget);
            // The cell texts are kept row by row in loadedLines: with 3 columns, row 2, column 1
            // is at position 7. storeValue counts in the same order. setItem hands the item to the
            // table, which deletes the one it replaces.
            control->loadedLines.clear();
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    const QString text = QString::number(field.getCell(data, row, column));
                    auto* item = new QTableWidgetItem(text);
                    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                    table->setItem(row, column, item);
                    control->loadedLines.push_back(text.toStdString());
                }
            }
            break;
        }
        case FieldKind::Flags:
        case FieldKind::RecordFlags: {
            auto* list = static_cast<QListWidget*>(control->widget);
            // One remembered bit per row of the list. For Flags, row n stands for the mask
            // field.bits[n]; for RecordFlags it stands for record n of the other section.
            control->loadedBits.assign(static_cast<std::size_t>(list->count()), false);
            const std::int64_t bits = field.kind == FieldKind::Flags ? field.getNumber(data) : 0;
            for (int row = 0; row < list->count(); ++row) {
                const bool on = field.kind == FieldKind::Flags ? (bits & field.bits[static_cast<std::size_t>(row)]) != 0
                                                               : field.getBit(data, row);
                control->loadedBits[static_cast<std::size_t>(row)] = on;
                list->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            }
            break;
        }
        }
    }
    // Only a page with the spaceship controls has this pointer set.
    if (m_partCount)
        loadParts();
    EnableGroup(true);
    refreshApplicability();
    m_loading = wasLoading;
}

void CRulesPage::refreshApplicability()
{
    // Whether a field applies is decided by the values stored in the record, not by those in the
    // controls. A choice that other fields follow therefore has no effect here until it has been
    // stored.
    const void* data = record(m_current);
    for (const std::unique_ptr<Control>& control : m_controls) {
        if (control->field->applies)
            control->widget->setEnabled(data && control->field->applies(data));
    }
}

bool CRulesPage::refuse(QWidget* control, const QString& text)
{
    // The result is always false, so that a check can report and fail in one return statement.
    QMessageBox::warning(this, m_table.title, text);
    control->setFocus();
    return false;
}

bool CRulesPage::checkValues(const void* data)
{
    for (const std::unique_ptr<Control>& control : m_controls) {
        const Field& field = *control->field;
        // A value the user cannot edit is not held against them. CommitItem limits it silently
        // through keepInRange instead.
        if (field.applies && !field.applies(data))
            continue;
        if (field.kind == FieldKind::Integer) {
            const int value = static_cast<QSpinBox*>(control->widget)->value();
            if (value < field.minimum || value > field.maximum)
                return refuse(control->widget,
                              tr("Please enter an integer between %1 and %2.").arg(field.minimum).arg(field.maximum));
        } else if (field.kind == FieldKind::Table) {
            const auto* table = static_cast<QTableWidget*>(control->widget);
            for (int row = 0; row < table->rowCount(); ++row) {
                for (int column = 0; column < table->columnCount(); ++column) {
                    const std::optional<int> value = cellNumber(*table, row, column);
                    if (!value || *value < field.minimum || *value > field.maximum)
                        return refuse(
                            control->widget,
                            tr("Please enter an integer between %1 and %2.").arg(field.minimum).arg(field.maximum));
                }
            }
        } else if (field.kind == FieldKind::Lines) {
            // For text of several lines, field.maximum is a length in characters and lineCount the
            // number of lines. Empty lines are left out of the count, as they are when storing:
            // "a", an empty line and "b" make two lines.
            const QStringList lines =
                static_cast<QPlainTextEdit*>(control->widget)->toPlainText().split('\n', Qt::SkipEmptyParts);
            for (const QString& line : lines) {
                if (line.size() > field.maximum)
                    return refuse(control->widget,
                                  tr("Please enter no more than %1 characters per line.").arg(field.maximum));
            }
            if (lines.size() > field.lineCount)
                return refuse(
                    control->widget,
                    tr("%1: Please enter no more than %2 lines.").arg(withoutColon(field.label)).arg(field.lineCount));
        }
    }
    return true;
}

bool CRulesPage::storeValue(const Control& control, void* data)
{
    // A value is written only if it differs from what was remembered at loading, so an untouched
    // field keeps what its record holds. checkValues must have accepted the controls first.
    const Field& field = *control.field;
    bool changed = false;
    switch (field.kind) {
    case FieldKind::Integer: {
        // The check has refused any number outside the range; the limit keeps the record within it all the same.
        const int value = limitTo(static_cast<QSpinBox*>(control.widget)->value(), field.minimum, field.maximum);
        if (value != control.loadedNumber) {
            field.setNumber(data, value);
            changed = true;
        }
        break;
    }
    case FieldKind::Reference:
    case FieldKind::Choice:
    case FieldKind::Colour: {
        const int entry = static_cast<QComboBox*>(control.widget)->currentIndex();
        // Entry -1 means that nothing is selected, as after loading a number outside the list. The
        // record then keeps that number.
        if (entry != control.loadedNumber && entry >= 0) {
            field.setNumber(data, entry - noneEntries(field));
            changed = true;
        }
        break;
    }
    case FieldKind::Check: {
        const bool on = static_cast<QCheckBox*>(control.widget)->checkState() == Qt::Checked;
        if (on != (control.loadedNumber != 0)) {
            field.setNumber(data, on ? 1 : 0);
            changed = true;
        }
        break;
    }
    case FieldKind::Text: {
        const std::string text = toGameText(static_cast<QLineEdit*>(control.widget)->text());
        if (text != control.loadedText) {
            field.setText(data, text);
            changed = true;
        }
        break;
    }
    case FieldKind::Lines: {
        std::vector<std::string> lines;
        for (const QString& line :
             static_cast<QPlainTextEdit*>(control.widget)->toPlainText().split('\n', Qt::SkipEmptyParts))
            lines.push_back(toGameText(line));
        if (lines != control.loadedLines) {
            field.setLines(data, lines);
            changed = true;
        }
        break;
    }
    case FieldKind::Table: {
        const auto* table = static_cast<QTableWidget*>(control.widget);
        std::size_t cell = 0;
        for (int row = 0; row < table->rowCount(); ++row) {
            for (int column = 0; column < table->columnCount(); ++column, ++cell) {
                // The optional is read without a test because checkValues has refused any cell
                // without a number. The comparison uses the number written out again, so "007"
                // typed over 7 is no change.
                const int value = *cellNumber(*table, row, column);
                if (cell < control.loadedLines.size() && std::to_string(value) == control.loadedLines[cell])
                    continue;
                field.setCell(data, row, column, value);
                changed = true;
            }
        }
        break;
    }
    case FieldKind::Flags:
    case FieldKind::RecordFlags: {
        auto* list = static_cast<QListWidget*>(control.widget);
        // Starting from the stored number keeps bits that no row of the list stands for.
        std::int64_t bits = field.kind == FieldKind::Flags ? field.getNumber(data) : 0;
        bool flagsChanged = false;
        for (int row = 0; row < list->count(); ++row) {
            const bool on = list->item(row)->checkState() == Qt::Checked;
            if (on == control.loadedBits[static_cast<std::size_t>(row)])
                continue;
            flagsChanged = true;
            if (field.kind == FieldKind::RecordFlags) {
                field.setBit(data, row, on);
                continue;
            }
            const std::uint32_t bit = field.bits[static_cast<std::size_t>(row)];
            // The mask is widened to 64 bits before it is inverted, so that clearing a flag leaves
            // the upper half of the number alone. Clearing mask 4 in 13 gives 9.
            bits = on ? bits | bit : bits & ~std::int64_t{bit};
        }
        if (flagsChanged && field.kind == FieldKind::Flags)
            field.setNumber(data, bits);
        changed |= flagsChanged;
        break;
    }
    }
    return changed;
}

bool CRulesPage::CommitItem()
{
    // With no record to store into there is nothing to refuse, so the commit counts as done.
    void* data = record(m_current);
    if (!data)
        return true;
    // Every value is checked before any is stored, so that a refusal changes nothing.
    if (!checkValues(data))
        return false;
    // Passing the part already shown moves nowhere: it only checks the number needed and stores
    // it.
    if (m_partNeeded && !SelectPart(m_shownPart))
        return false;

    if (!confirmDefaultCitizen())
        return false;

    // A change that would leave the rules inconsistent is taken back. Loops of links are refused as they are chosen.
    const core::RuleSet before = m_document.Rules();
    // Rules that were already unsound, for instance as read from a file, can still be edited. A
    // problem is held against this change only if there was none before it.
    const bool wasSound = core::findProblemInRules(before).empty();
    // What the user could edit is what was enabled before this commit, not what a value stored first allows.
    std::vector<bool> editable;
    // The list is complete before the first value is stored, because storing one field can change
    // what applies returns for a later one.
    for (const std::unique_ptr<Control>& control : m_controls)
        editable.push_back(!control->field->applies || control->field->applies(data));
    bool changed = false;
    for (std::size_t index = 0; index < m_controls.size(); ++index) {
        // The results are joined with |=, which always runs the call on its right. With || the
        // fields after the first change would not be stored.
        if (editable[index])
            changed |= storeValue(*m_controls[index], data);
        else
            changed |= keepInRange(*m_controls[index]->field, data);
    }
    if (!changed && m_table.tag == core::Tag("RULE")) {
        // The last size level has no limit of its own, whatever a file held.
        afterChange(m_document.Rules(), m_table.tag, m_current);
    } else if (changed) {
        afterChange(m_document.Rules(), m_table.tag, m_current);
        if (const std::string problem = core::findProblemInRules(m_document.Rules()); wasSound && !problem.empty()) {
            // The whole rule set is put back, not only this record, since afterChange is given all
            // the rules. The controls keep the refused values, so the user can correct them.
            m_document.Rules() = before;
            return refuse(m_main, tr("This change is not possible: %1").arg(toQString(problem)));
        }
    }
    // What was stored is what the controls show now.
    LoadItem(m_current);
    return true;
}

void CRulesPage::showCheck(QCheckBox* check, bool on)
{
    // While another type is the default citizen, this type's box is neither checked nor clear.
    const bool anotherIsDefault = m_table.tag == core::Tag("CTZN") && check == ControlOf(tr("Default Citizen")) &&
                                  !on &&
                                  std::ranges::any_of(m_document.Rules().citizenTypes,
                                                      [](const core::CitizenType& type) { return type.isDefault; });
    // A partly checked box does not count as checked in storeValue, so this display state never
    // marks the type as the default.
    check->setTristate(anotherIsDefault);
    check->setCheckState(on ? Qt::Checked : anotherIsDefault ? Qt::PartiallyChecked : Qt::Unchecked);
}

bool CRulesPage::confirmDefaultCitizen()
{
    auto* check = qobject_cast<QCheckBox*>(ControlOf(tr("Default Citizen")));
    if (m_table.tag != core::Tag("CTZN") || !check || check->checkState() != Qt::Checked)
        return true;
    const std::vector<core::CitizenType>& citizens = m_document.Rules().citizenTypes;
    for (int index = 0; index < static_cast<int>(citizens.size()); ++index) {
        if (index == m_current || !citizens[static_cast<std::size_t>(index)].isDefault)
            continue;
        const QString question =
            tr("%1 is already designated as the default citizen type. Do you want to make %2 the default instead?")
                .arg(recordName(index), recordName(m_current));
        // Either answer lets the commit go on. With No, only the box is cleared, and the other
        // values of the record are still stored.
        if (QMessageBox::question(this, m_table.title, question) == QMessageBox::Yes)
            return true;
        const bool wasLoading = std::exchange(m_loading, true);
        check->setChecked(false);
        m_loading = wasLoading;
        return true;
    }
    return true;
}

void CRulesPage::clearControls()
{
    // With no record left the page shows nothing of the one that went.
    const bool wasLoading = std::exchange(m_loading, true);
    for (const std::unique_ptr<Control>& control : m_controls) {
        const Field& field = *control->field;
        switch (field.kind) {
        case FieldKind::Integer: static_cast<QSpinBox*>(control->widget)->setValue(0); break;
        case FieldKind::Reference:
        case FieldKind::Choice:
        case FieldKind::Colour:
            // An empty page shows None where the list offers it and no selection elsewhere.
            static_cast<QComboBox*>(control->widget)->setCurrentIndex(noneEntries(field) > 0 ? 0 : -1);
            break;
        case FieldKind::Check: static_cast<QCheckBox*>(control->widget)->setCheckState(Qt::Unchecked); break;
        case FieldKind::Text: static_cast<QLineEdit*>(control->widget)->clear(); break;
        case FieldKind::Lines: static_cast<QPlainTextEdit*>(control->widget)->clear(); break;
        case FieldKind::Table: static_cast<QTableWidget*>(control->widget)->clearContents(); break;
        case FieldKind::Flags:
        case FieldKind::RecordFlags: {
            auto* list = static_cast<QListWidget*>(control->widget);
            for (int row = 0; row < list->count(); ++row)
                list->item(row)->setCheckState(Qt::Unchecked);
            break;
        }
        }
    }
    m_loading = wasLoading;
}

void CRulesPage::EnableGroup(bool enable)
{
    m_main->setEnabled(enable);
    if (!enable)
        m_main->setTitle({});
    // The Add button is left out on purpose of this switch: it stays usable when no record is
    // left, so that a first one can be added.
    if (m_rename)
        m_rename->setEnabled(enable);
    if (m_delete)
        m_delete->setEnabled(enable);
}

void CRulesPage::SetModifiedIfVisible()
{
    // Filling the controls also changes them, and those changes must not mark the rules as
    // modified.
    if (m_loading || !isVisible())
        return;
    m_document.SetSectionModified(kRulesModified, true);
}

// Adding, renaming and deleting records

std::optional<std::string> CRulesPage::askName(const QString& caption, const QString& current)
{
    const RulesSection* section = rulesSectionOf(m_table.tag);
    CNameDlg dialog(caption, tr("Enter new %1 name:").arg(m_table.noun.toLower()), current,
                    static_cast<int>(section->nameLength), this);
    // A cancelled dialog, an empty name and an unchanged name all end without a message. Only a
    // name already taken is reported.
    if (dialog.exec() != QDialog::Accepted || dialog.GetName().isEmpty() || dialog.GetName() == current)
        return std::nullopt;
    // The name is compared in the converted form, which is the form that gets stored.
    std::string name = toGameText(dialog.GetName());
    if (!IsNameUnique(name)) {
        QMessageBox::warning(this, m_table.title,
                             tr("A %1 with that name already exists. Please enter a unique name for the %1.")
                                 .arg(m_table.noun.toLower()));
        return std::nullopt;
    }
    return name;
}

void CRulesPage::OnAdd()
{
    // The current record is stored before the dialog opens, since loading the new record will
    // overwrite the controls.
    if (m_current >= 0 && !CommitItem())
        return;
    const std::optional<std::string> name = askName(tr("Add %1").arg(m_table.noun), {});
    if (!name)
        return;
    m_document.SetSectionModified(kRulesModified, true);
    addRecord(m_document.Rules(), m_table.tag, *name);
    m_document.QueryItem(REQ_ITEM_ADDED, ItemRef(m_table.tag, nullptr), kScopeAll);
    // The lists are filled after the record exists, so that fields which link to this same section
    // offer it too.
    FillComboBoxes();
    m_current = -1;
    // The new record is looked for at the end of the section.
    const int added = recordCount() - 1;
    m_items->setCurrentIndex(added);
    LoadItem(added);
}

void CRulesPage::OnRename()
{
    if (m_current < 0 || !CommitItem())
        return;
    const std::optional<std::string> name = askName(tr("Rename %1").arg(m_table.noun), recordName(m_current));
    if (!name)
        return;
    m_document.SetSectionModified(kRulesModified, true);
    rulesSectionOf(m_table.tag)->name(m_document.Rules(), m_current) = *name;
    FillComboBoxes();
    m_items->setCurrentIndex(m_current);
    // Filling the lists has cleared the selections of the combo boxes, so the record is loaded
    // again although only its name changed.
    LoadItem(m_current);
}

void CRulesPage::OnDelete()
{
    if (m_current < 0)
        return;
    if (QMessageBox::question(this, m_table.title, tr("Are you sure you want to delete %1?").arg(recordName(m_current)),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // No commit comes first, because the values in the controls go with the record. The index is
    // kept in a variable since m_current is reset before it is last needed.
    const int removed = m_current;
    m_document.SetSectionModified(kRulesModified, true);
    deleteRecord(m_document.Rules(), m_table.tag, removed);
    m_document.QueryItem(REQ_ITEM_DELETED, ItemRef(m_table.tag, nullptr, removed), kScopeAll);
    FillComboBoxes();
    // Until LoadItem sets a new index, the controls belong to no record, and -1 keeps them from
    // being committed into the one that moved up.
    m_current = -1;
    const int count = recordCount();
    if (count == 0) {
        clearControls();
        EnableGroup(false);
        return;
    }
    // The record that followed takes the place of the deleted one. Deleting index 1 of 5 shows the
    // new 1; deleting index 4 leaves 4 records and shows 3.
    const int next = std::min(removed, count - 1);
    m_items->setCurrentIndex(next);
    LoadItem(next);
}

// The spaceship parts of the general rules

void CRulesPage::loadParts()
{
    const core::GeneralRules& rules = m_document.Rules().rules;
    const int count = rules.spaceshipPartKinds();
    // LoadItem and OnChangePartCount call this with m_loading set, so OnChangePartCount ignores a
    // change made to the spin box here.
    m_partCount->setValue(count);
    m_parts->clear();
    m_parts->addItems(namesOf("RULE"));
    // The shown part is kept where possible. If part 5 was shown and 3 remain, part 2 is shown;
    // after -1, the first part is.
    m_shownPart = count == 0 ? -1 : std::clamp(m_shownPart, 0, count - 1);
    m_parts->setCurrentIndex(m_shownPart);
    m_partNeeded->setValue(m_shownPart >= 0 ? rules.spaceshipPartCounts[static_cast<std::size_t>(m_shownPart)] : 0);
    m_partRow->setEnabled(count > 0);
}

bool CRulesPage::SelectPart(int part)
{
    std::vector<int>& counts = m_document.Rules().rules.spaceshipPartCounts;
    // The number on display belongs to m_shownPart, so it is stored there before the page moves to
    // another part. With no part shown (-1) there is nothing to store.
    if (base::inRange(m_shownPart, static_cast<int>(counts.size()))) {
        const int needed = m_partNeeded->value();
        if (needed < 0 || needed > kMaxSpaceshipParts)
            return refuse(m_partNeeded,
                          tr("Number needed: Please enter an integer between 0 and %1.").arg(kMaxSpaceshipParts));
        counts[static_cast<std::size_t>(m_shownPart)] = needed;
    }
    if (part == m_shownPart)
        return true;
    const bool wasLoading = std::exchange(m_loading, true);
    m_shownPart = part;
    m_partNeeded->setValue(base::inRange(part, static_cast<int>(counts.size())) ? counts[static_cast<std::size_t>(part)]
                                                                                : 0);
    m_loading = wasLoading;
    return true;
}

void CRulesPage::OnChangePartCount(int count)
{
    if (m_loading)
        return;
    std::vector<int>& counts = m_document.Rules().rules.spaceshipPartCounts;
    // A count equal to the stored one needs no commit and no notice to the document.
    if (count == static_cast<int>(counts.size()))
        return;
    // Every field of the page is stored first: a value another field refuses keeps the old count.
    if (!CommitItem()) {
        const bool wasLoading = std::exchange(m_loading, true);
        m_partCount->setValue(static_cast<int>(counts.size()));
        m_loading = wasLoading;
        return;
    }
    SetModifiedIfVisible();
    // Added parts start with 0 needed, and a smaller count drops parts from the end. From {2, 4,
    // 1}, a count of 2 leaves {2, 4}; going back to 3 gives {2, 4, 0}.
    counts.resize(static_cast<std::size_t>(std::clamp(count, 0, kMaxSpaceshipParts)), 0);
    for (int& needed : counts)
        needed = limitTo(needed, 0, kMaxSpaceshipParts);
    ItemRef partCount;
    partCount.SetValue("RULE", count);
    // The notice goes out after the counts have their new size, so whoever answers it finds the
    // rules already changed.
    m_document.QueryItem(REQ_PART_COUNT_CHANGED, partCount, kScopeAll);
    const bool wasLoading = std::exchange(m_loading, true);
    loadParts();
    m_loading = wasLoading;
}

} // namespace editor
