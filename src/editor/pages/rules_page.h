#pragma once

#include "editor/pages/section_tables.h"

#include <QWidget>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QPushButton;
class QSpinBox;

namespace editor {

class ArtSheets;
class COrv3EditDoc;

/// One page of the rules: the records of a section, one at a time, with a control for each field of its table.
/// Values reach the record only when the page commits, which refuses a value out of range and names its field.
class CRulesPage : public QWidget {
    Q_OBJECT

public:
    CRulesPage(COrv3EditDoc& document, const PageTable& table, QWidget* parent, const ArtSheets* art = nullptr);
    ~CRulesPage() override;

    const PageTable& Table() const { return m_table; }

    /// Fills the lists of other sections' records and shows the current record.
    void OnSetActive();
    /// Stores the controls into the current record. False, with a message, when a value is refused.
    bool OnKillActive();
    /// Commits the current record and shows another, as choosing it from the list does.
    bool ShowItem(int index);
    int CurrentItem() const { return m_current; }
    /// The control of the field with that label; none when the page has no such field.
    QWidget* ControlOf(const QString& label) const;

private:
    void clearControls();
    /// A field with its control and the value that the control showed when the record was loaded.
    struct Control {
        const Field* field = nullptr;
        QWidget* widget = nullptr;
        std::int64_t loadedNumber = 0;
        int acceptedEntry = -1; ///< The entry a refused choice of a combo box goes back to.
        std::string loadedText;
        std::vector<std::string> loadedLines;
        std::vector<bool> loadedBits;
    };

    void buildControls();
    /// Each builds a field's control and answers the widget that holds its value.
    QWidget* buildTable(const Field& field, QGroupBox* box);
    QWidget* buildFlagList(const Field& field, QGroupBox* box);
    /// Puts the control on a row of the form, with its label.
    QWidget* addFormRow(Control& control, QFormLayout& form);
    QWidget* buildComboBox(Control& control);
    QWidget* buildCheckBox(Control& control);
    /// A choice in a combo box that links records or that other fields depend on: it is refused or taken back when
    /// it leaves the rules unsound.
    void chooseEntry(Control& control, int entry, bool commitsAtOnce);
    QWidget* buildSpaceshipParts();
    void FillComboBoxes();
    bool SelectItem(int index);
    bool CommitItem();
    /// Refuses, with a message, the first value that the record's fields do not accept.
    bool checkValues(const void* data);
    /// Whether the control's value changed the record.
    bool storeValue(const Control& control, void* data);
    void LoadItem(int index);
    void EnableGroup(bool enable);
    void refreshApplicability();
    /// A new name for a record from the name dialog; none when the user cancels, changes nothing or picks a name
    /// that another record has, which is reported.
    std::optional<std::string> askName(const QString& caption, const QString& current);
    void OnAdd();
    void OnRename();
    void OnDelete();
    void OnChangePartCount(int count);
    bool SelectPart(int part);
    void loadParts();
    void SetModifiedIfVisible();
    void showCheck(QCheckBox* check, bool on);
    /// Making a citizen type the default asks first when another type is the default.
    bool confirmDefaultCitizen();

    int recordCount() const;
    void* record(int index);
    QString recordName(int index) const;
    bool IsNameUnique(const std::string& name) const;
    QStringList namesOf(core::Tag section) const;
    bool isSingleRecord() const;
    bool hasDependentFields() const;
    bool storesAtOnce(const Field& field) const;
    bool refuse(QWidget* control, const QString& text);
    /// What refuses linking record `from` to record `to` through the field, because the link's chain would lead
    /// back to `from`; empty when nothing does.
    QString loopThrough(const Field& field, int from, int to);

    COrv3EditDoc& m_document;
    const PageTable& m_table;
    const ArtSheets* m_art;
    std::vector<std::unique_ptr<Control>> m_controls;
    QComboBox* m_items = nullptr;
    QPushButton* m_rename = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QGroupBox* m_main = nullptr;
    int m_current = -1;
    bool m_loading = false;

    // The spaceship parts of the general rules.
    QSpinBox* m_partCount = nullptr;
    QWidget* m_partRow = nullptr; ///< The chosen part with its number needed, enabled while there are parts.
    QComboBox* m_parts = nullptr;
    QSpinBox* m_partNeeded = nullptr;
    int m_shownPart = -1;
};

} // namespace editor
