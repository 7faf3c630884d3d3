#pragma once

// The report writer's side of the open-report list: writing the viewer's source into the
// current report's temporary copy, saving a report from its copy, and the recovery dialogues
// when either fails. Messages and questions go through the program's message box service.

#include "app/workspace/reports/modOpenReportList.h"
#include "app/workspace/tables/modDatabaseOperations_HTMLReports.h"
#include "platform/dao/Database.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace modHTMLDocumenter {

using modDatabaseOperations::OpenReportList;

// What the user has made of the source in the box: the box's text, its lines parted by paragraph
// ends, line separators or LFs, and the line end of the file it was loaded from.
struct EditedSource {
    QString text;
    bool crlf = false;
    // The positions in text, in order, of the paragraph ends the box made in long lines: the file
    // has none there.
    std::vector<qsizetype> pieceBreaks{};
};

// The viewer's HTML source: the file it was loaded from, until the user edits it in the source
// box. The viewer holds no copy of a file's text, which may run to hundreds of megabytes.
class HTMLSourceBox {
public:
    virtual ~HTMLSourceBox() = default;
    // The file the source was loaded from; empty when none was.
    virtual QString SourceFile() const = 0;
    // The user has edited the source in the box since it was loaded: the source is the box's.
    virtual bool SourceIsEdited() const = 0;
    // The box's text, asked for only while SourceIsEdited.
    virtual EditedSource EditedText() const = 0;
};

// Writes the source into path as it stands: an edited source in the report's encoding with the
// file's line ends, written beside the user-interface thread while it pulses; the file's own
// source needs no writing into that file and is copied into any other, pulsing. False, with the cause, when path does not hold it after.
bool WriteSource(const HTMLSourceBox& source, const QString& path, QString* cause = nullptr);

enum class RecoveryKind { Update, Save };

// Writes the source box's text into the current report's temporary file; on failure runs the
// update recovery, whose outcome is abOk.
void UpdateTemporaryReportFile(OpenReportList& list, bool& abOk, const HTMLSourceBox& sourceBox,
                               dao::Database& adaoPlexaFile);

// Copies the temporary file of the report at position over its report file, which is replaced
// only by a complete copy. On failure runs the save recovery, and abOk is False afterwards
// whatever it did; a recovery that saved under the alternative name leaves abOk True.
void SaveReportFromTemporaryFile(long& position, OpenReportList& list, dao::Database& adaoPlexaFile, bool& abOk);

// The recovery dialogue after a failed update (sourceBox needed) or save; cause is the
// failure's description. An update that the recovery copy cannot take either leaves the report
// open, its copy as it was, and the user told to make room and save again.
void RecoverReportFile(long& position, OpenReportList& list, RecoveryKind kind, dao::Database& adaoPlexaFile,
                       bool& abOk, const HTMLSourceBox* sourceBox, const QString& cause);

// Tells the user that the temporary file of the report cannot be opened, and removes the report
// (position is the caller's current-report variable).
void ReportTemporaryFileFailure(long& position, OpenReportList& list, bool& abOk, const QString& cause);

// Writes text to path as the viewer's plain-text save does: the report's own encoding
// (ISO-8859-1, characters beyond it as character references), replaced only when complete;
// written beside the user-interface thread while it pulses.
bool WritePlainText(const QString& path, const QString& text, QString* cause = nullptr);

// What the workspace save needs of the reports: the viewer's source (when a viewer is there),
// the viewer's reload, and the save with its recovery.
class ReportFiles : public modDatabaseOperations::HTMLReportFiles {
public:
    ReportFiles(OpenReportList& list, dao::Database& db, const HTMLSourceBox* viewer = nullptr,
                std::function<void(long)> reload = {})
        : list_(list), db_(db), viewer_(viewer), reload_(std::move(reload))
    {
    }
    bool HasReportViewer() const override { return viewer_ != nullptr; }
    bool UpdateTemporaryReportFile(long report) override;
    void ReloadReportViewer(long report) override;
    // The recovery has told the user already, so no description comes back.
    bool SaveReportFromTemporaryFile(long report, QString& errorDescription) override;

private:
    OpenReportList& list_;
    dao::Database& db_;
    const HTMLSourceBox* viewer_;
    std::function<void(long)> reload_;
};

} // namespace modHTMLDocumenter
