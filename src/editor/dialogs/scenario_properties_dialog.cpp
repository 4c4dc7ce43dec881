/*
 * Edits the scenario's title, description and map wrapping on copies held in the widgets, and
 * writes them to the document when OK is pressed. Text is measured and compared in the form that
 * toGameText gives, since that is what the header stores. The document is marked per section and
 * only for real differences, so OK without a change leaves it unmodified.
 */
#include "editor/dialogs/scenario_properties_dialog.h"

#include "core/scenario/text_sizes.h"
#include "editor/document/document.h"
#include "editor/game_text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

namespace editor {
namespace {

// Both limits are one below the field's size, so a text exactly as long as the field is already
// too long.
constexpr int kTitleLength = static_cast<int>(core::kLongNameSize) - 1;
constexpr int kDescriptionLength = static_cast<int>(core::kScenarioDescriptionSize) - 1;

} // namespace

CScenarioPropsDlg::CScenarioPropsDlg(COrv3EditDoc& document, QWidget* parent)
    : QDialog(parent), m_document(document), m_title(new QLineEdit(this)), m_description(new QPlainTextEdit(this)),
      m_wrapX(new QCheckBox(tr("Wraps east to west"), this)), m_wrapY(new QCheckBox(tr("Wraps north to south"), this))
{
    setWindowTitle(tr("Scenario Properties"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_title->setMaxLength(kTitleLength);
    m_title->setText(toQString(document.Header().title));
    m_description->setPlainText(toQString(document.Header().description));
    // Like the title's box, the description's takes no more than the file keeps: what is typed or pasted beyond that
    // is left out at once, rather than refused when the dialog closes.
    connect(m_description, &QPlainTextEdit::textChanged, this, [this] {
        // Deletes backwards from the cursor, where typed or pasted text ends, so that the new text
        // gives way and not what follows it. Each deletion emits textChanged again and runs this
        // handler nested; the outer loop then finds the text short enough and stops. At position 0
        // nothing is left to delete before the cursor, so the text can still be too long, which is
        // why accept measures it again. The connection is made after the description is filled in,
        // so loading it does not trigger this.
        QTextCursor cursor = m_description->textCursor();
        while (toGameText(m_description->toPlainText()).size() > static_cast<std::size_t>(kDescriptionLength) &&
               cursor.position() > 0)
            cursor.deletePreviousChar();
    });
    m_description->setMinimumSize(420, 160);
    form->addRow(tr("Title:"), m_title);
    form->addRow(tr("Description:"), m_description);
    layout->addLayout(form);

    auto* map = new QGroupBox(tr("Map"), this);
    auto* mapLayout = new QVBoxLayout(map);
    const CEditMap& editMap = document.Map();
    m_wrapX->setChecked(editMap.wrapsX());
    m_wrapY->setChecked(editMap.wrapsY());
    mapLayout->addWidget(m_wrapX);
    mapLayout->addWidget(m_wrapY);
    // A map without tiles has nothing to wrap; accept tests the same condition before it touches
    // the flags.
    map->setEnabled(editMap.tileCount() > 0);
    layout->addWidget(map);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void CScenarioPropsDlg::accept()
{
    // The length is checked before anything is written, so a refusal keeps the dialog open and the
    // document unchanged.
    const std::string description = toGameText(m_description->toPlainText());
    if (description.size() > static_cast<std::size_t>(kDescriptionLength)) {
        QMessageBox::warning(this, windowTitle(),
                             tr("Description: Please enter no more than %1 characters.").arg(kDescriptionLength));
        m_description->setFocus();
        return;
    }
    core::VersionRecord& header = m_document.Header();
    const std::string title = toGameText(m_title->text());
    if (title != header.title || description != header.description) {
        header.title = title;
        header.description = description;
        m_document.SetSectionModified(kHeaderModified, true);
    }
    CEditMap& map = m_document.Map();
    if (map.tileCount() > 0 && (m_wrapX->isChecked() != map.wrapsX() || m_wrapY->isChecked() != map.wrapsY())) {
        // Both flags are set before the terrain is rebuilt, so that the rebuild sees the final
        // wrapping in each direction.
        map.wrapFlags.set(core::WrapFlag::X, m_wrapX->isChecked());
        map.wrapFlags.set(core::WrapFlag::Y, m_wrapY->isChecked());
        // Land that meets across a seam is one continent, and its shores are drawn as one.
        map.RebuildTerrain();
        m_document.SetSectionModified(kMapModified, true);
    }
    QDialog::accept();
}

} // namespace editor
