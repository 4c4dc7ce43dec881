/*
 * Asks for one line of text under a caption and prompt that the caller supplies, and hands it back
 * trimmed.
 */
#include "editor/dialogs/name_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace editor {

CNameDlg::CNameDlg(const QString& caption, const QString& prompt, const QString& name, int maximumLength,
                   QWidget* parent)
    : QDialog(parent), m_name(new QLineEdit(this))
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(prompt, this));
    // The limit is set before the text, so a given name that is too long is cut as well.
    m_name->setMaxLength(maximumLength);
    m_name->setText(name);
    m_name->setMinimumWidth(m_name->fontMetrics().horizontalAdvance(QLatin1Char('m')) * 24);
    layout->addWidget(m_name);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QString CNameDlg::GetName() const
{
    // Trimming may leave nothing: a name of blanks alone comes back empty, and the dialog accepts
    // it.
    return m_name->text().trimmed();
}

} // namespace editor
