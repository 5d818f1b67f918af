#pragma once
// The state of one online update while its downloads run in the background.
#include <QString>

#include <memory>

class Download;

struct UpdateJob {
    enum Step { VersionFile, Package, Checksum, Verified, Failed };
    Step step = VersionFile;
    QString folder;       // the update folder
    QString version;      // checked version name
    QString package;      // local package file
    QString checksumFile; // local copy of the published checksum
    QString error;        // why the update stopped
    std::unique_ptr<Download> download;
    ~UpdateJob();
};
