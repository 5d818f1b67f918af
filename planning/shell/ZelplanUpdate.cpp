// The online update: the version file, the package and its published
// checksum are fetched in the background; the package is kept only when
// its SHA-256 matches, and opened only after the user agreed and the
// program has really closed.
#include "Zelpl01.h"
#include "TextLookup.h"
#include "UpdateJob.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

#include "Checksum.h"
#include "Download.h"
#include "Files.h"
#include "Processes.h"
#include "ShellFiles.h"
#include "UpdateRules.h"

#include "progress.h"

#include <QFile>
#include <QTimer>
#include <QUrl>

UpdateJob::~UpdateJob() = default;

namespace {

constexpr int update_timeout_ms = 20000;

void show_progress(int position)
{
    if (!progress)
        return;
    progress->ProgressBar1->setPosition(position);
    progress->Show();
}

QString read_all(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

void TZelPlan::UpdatePontix1Click(TObject*)
{
    TimerUP->setTag(0);
    TimerUP->setEnabled(true);
}

void TZelPlan::TimerUPTimer(TObject*)
{
    const int tag = TimerUP->tag();
    if (tag <= 3)
        show_progress(10 * (tag + 1));
    if (tag == 5) {
        TimerUP->setEnabled(false);
        Button9Click(this);
    }
    TimerUP->setTag(tag + 1);
}

void TZelPlan::Button9Click(TObject*)
{
    if (update_ && update_->download && update_->download->running())
        return;
    update_ = std::make_unique<UpdateJob>();
    update_->folder = update_folder(dataFolder());
    make_folder_quiet(update_->folder);
    update_->step = UpdateJob::VersionFile;
    const QString target = update_->folder + QStringLiteral("/versionsnummer.txt");
    delete_file_quiet(target);
    update_->download = std::make_unique<Download>(QUrl(version_file_url(updateServer)), target);
    update_->download->set_timeout(update_timeout_ms);
    update_->download->set_finished([this](const HttpResult&) {
        // The next step starts outside the finished callback, which must not
        // destroy its download.
        QTimer::singleShot(0, this, [this] { update_finished_download(); });
    });
    update_->download->start();
}

void TZelPlan::update_finished_download()
{
    UpdateJob& job = *update_;
    const HttpResult result = job.download->result();
    const QString url = job.step == UpdateJob::VersionFile ? version_file_url(updateServer)
                        : job.step == UpdateJob::Package   ? installer_url(updateServer, job.version)
                                                           : checksum_url(updateServer, job.version);
    auto fail = [&](const QString& why) {
        job.step = UpdateJob::Failed;
        job.error = why;
        Application->MessageBox(why, QStringLiteral("Update Pontix"), MB_OK | MB_ICONERROR);
    };
    if (!result.ok) {
        fail(QStringLiteral("Fehler beim Download von URL: %1").arg(url));
        return;
    }
    auto next = [&](UpdateJob::Step step, const QString& from, const QString& to, bool withProgress) {
        job.step = step;
        job.download = std::make_unique<Download>(QUrl(from), to);
        job.download->set_timeout(update_timeout_ms);
        if (withProgress)
            job.download->set_progress([](qint64 received, qint64 total) {
                show_progress(download_percent(received, total));
            });
        job.download->set_finished([this](const HttpResult&) {
            QTimer::singleShot(0, this, [this] { update_finished_download(); });
        });
        job.download->start();
    };

    if (job.step == UpdateJob::VersionFile) {
        show_progress(50);
        job.version = version_from_file_text(read_all(job.folder + QStringLiteral("/versionsnummer.txt")));
        if (job.version.isEmpty()) {
            fail(lookup_text(1267));
            return;
        }
        for (const QString& name : obsolete_update_files())
            delete_file_quiet(job.folder + QLatin1Char('/') + name);
        job.package = job.folder + QLatin1Char('/') + installer_local_name(job.version);
        next(UpdateJob::Package, installer_url(updateServer, job.version), job.package, true);
        return;
    }
    if (job.step == UpdateJob::Package) {
        job.checksumFile = job.package + QStringLiteral(".sha256");
        next(UpdateJob::Checksum, checksum_url(updateServer, job.version), job.checksumFile, false);
        return;
    }
    // The checksum file has arrived: the package stays only when it matches.
    const QString expected = published_checksum(read_all(job.checksumFile), installer_server_name(job.version));
    delete_file_quiet(job.checksumFile);
    if (expected.isEmpty() || sha256_of_file(job.package) != expected) {
        delete_file_quiet(job.package);
        fail(lookup_text(1268));
        return;
    }
    job.step = UpdateJob::Verified;
    const int answer = Application->MessageBox(
        lookup_text(1269).arg(job.version) + QLatin1Char('\n') + lookup_text(1270),
        QStringLiteral("Update Pontix"), MB_YESNO | MB_ICONQUESTION);
    if (answer != IDYES)
        return;
    const QString package = job.package;
    Close();
    // Opened only when the program really ends (the save question may keep it open).
    if (Application->terminated())
        open_document(package);
}
