#include "ui/editor/pages/JournalPage.h"

#include "config/JournalRing.h"
#include "platform/qt/ErrorReport.h"
#include "platform/qt/Widgets.h"
#include "text/JournalTexts.h"

#include <QPlainTextEdit>

JournalPage::JournalPage(ConfigEditor& editor)
    : EditorPage(editor, "Journal", NoItems)
{
}

void JournalPage::BuildControls()
{
    MemoJournal = new QPlainTextEdit(this);
    MemoJournal->setObjectName("MemoJournal");
    MemoJournal->setReadOnly(true);
    MemoJournal->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Fixed pitch, so that dates, times and texts stand in columns.
    QFont font("DejaVu Sans Mono");
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(9);
    MemoJournal->setFont(font);
    MemoJournal->setGeometry(4, 4, 584, 282);
}

// A damaged record gets a line of its own and the listing goes on to the newest
// event; the error report then says once per listing what was wrong.
void JournalPage::FillJournalPage()
{
    const JournalListing listing = ListJournal();
    QStringList lines;
    for (const std::string& line : listing.lines)
        lines << QString::fromStdString(line);
    MemoJournal->setPlainText(lines.join('\n'));
    const auto& t = txt::journalTexts();
    if (listing.fault != JournalFault::None)
        ReportError(this, Q(listing.fault == JournalFault::Date ? t.DateError : t.TimeError));
}
