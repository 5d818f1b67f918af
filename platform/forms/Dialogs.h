#pragma once
// Message boxes, file dialogs and the printer choice, always through the
// dialog host: QtDialogHost shows Qt dialogs, ScriptedDialogHost answers
// tests from queues and records every question.
#include "Controls.h"
#include "DialogHost.h"

#include <deque>
#include <functional>
#include <vector>

// The texts of a message box's buttons in the program's language. The
// toolkit's own texts follow its translations, which are not the program's
// language; an empty text keeps the toolkit's. Set once at start-up.
struct MessageButtonTexts {
    QString ok, cancel, yes, no;
};
void set_message_button_texts(std::function<MessageButtonTexts()> source);
// The texts the next message box names its buttons with.
MessageButtonTexts message_button_texts_now();

// ------------------------------------------------------------------- hosts

class QtDialogHost : public DialogHost {
public:
    int messageBox(const QString& text, const QString& caption, int flags) override;
    // Runs a local event loop until the window hides (a form hides when its
    // ModalResult is set or it closes) or is destroyed.
    int showModal(QWidget* window) override;
    bool fileDialog(FileDialogRequest& request) override;
    // The toolkit's print dialog over the printers the system lists now.
    bool printerDialog(PrintChoice& choice) override;
};

// Installs itself on construction and restores the real host when destroyed.
// A modal call that the test did not script is recorded in unexpected(),
// warned about and answered with "cancel"; nothing ever blocks.
class ScriptedDialogHost : public DialogHost {
public:
    struct Message {
        QString text;
        QString caption;
        int flags = 0;
        int answer = 0;
    };
    using ModalScript = std::function<int(QWidget* window)>;

    ScriptedDialogHost();
    ~ScriptedDialogHost() override;

    // Answers for the next message boxes in order (IDOK, IDYES, IDNO ...).
    // A box with only an OK button needs no answer: it is acknowledged.
    void answerMessage(int answer) { answers_.push_back(answer); }
    // Scripts for the next ShowModal calls in order; each gets the window,
    // acts on it as a user would and returns the modal result.
    void onShowModal(ModalScript script) { scripts_.push_back(std::move(script)); }
    // Next file dialog: the chosen path(s), or cancel.
    void answerFile(const QString& path) { files_.push_back({path}); }
    void answerFiles(const QStringList& paths) { files_.push_back(paths); }
    void answerFileCancel() { files_.push_back({}); }
    // Next file dialog: the user accepts the name and folder it offers.
    void answerFileAsOffered() { files_.push_back({offered_marker()}); }
    // Next printer dialog: a printer and copies, or cancel.
    void answerPrinter(const QString& name, int copies);
    // Next printer dialog: everything the user chose (file, range, order);
    // what the printout does not offer is left as it came.
    void answerPrint(const PrintChoice& choice) { printers_.push_back({choice, true}); }
    void answerPrinterCancel() { printers_.push_back({{}, false}); }

    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<FileDialogRequest>& fileRequests() const { return fileRequests_; }
    // The printer dialogs as they were asked (what each printout offered).
    const std::vector<PrintChoice>& printRequests() const { return printRequests_; }
    // Names of the windows shown modally, in order.
    const QStringList& modalWindows() const { return modalWindows_; }
    // Descriptions of modal calls that had no scripted answer.
    const QStringList& unexpected() const { return unexpected_; }
    bool allAnswersUsed() const;
    void clear();

    int messageBox(const QString& text, const QString& caption, int flags) override;
    int showModal(QWidget* window) override;
    bool fileDialog(FileDialogRequest& request) override;
    bool printerDialog(PrintChoice& choice) override;

private:
    struct PrinterAnswer {
        PrintChoice choice;
        bool chosen = false;
    };
    void report_unexpected(const QString& what);
    static QString offered_marker() { return QStringLiteral("\x01offered"); }

    std::deque<int> answers_;
    std::deque<ModalScript> scripts_;
    std::deque<QStringList> files_;
    std::deque<PrinterAnswer> printers_;
    std::vector<Message> messages_;
    std::vector<FileDialogRequest> fileRequests_;
    std::vector<PrintChoice> printRequests_;
    QStringList modalWindows_;
    QStringList unexpected_;
};

// Turns "Description|*.a;*.b|All|*.*" into Qt's "Description (*.a *.b);;All (*.*)".
QString qt_file_filter(const QString& oldFilter);

// The width a message box needs for its title in a window manager's title
// bar: the title in a bold face and the room of the bar's icon and buttons.
constexpr int kWindowTitleBarButtons = 100;
int message_title_room(const QString& title);

// --------------------------------------------------------- common dialogs

enum TOpenOption {
    ofReadOnly = 0x1, ofOverwritePrompt = 0x2, ofHideReadOnly = 0x4, ofNoChangeDir = 0x8,
    ofAllowMultiSelect = 0x200, ofPathMustExist = 0x800, ofFileMustExist = 0x1000,
    ofNoReadOnlyReturn = 0x8000, ofEnableSizing = 0x800000
};
using TOpenOptions = int;

class TOpenDialog : public QObject, public TObject {
public:
    explicit TOpenDialog(QObject* owner = nullptr);

    QString Filter;
    int FilterIndex = 1;
    QString Title;
    QString DefaultExt;
    QString InitialDir;
    QString FileName;
    QStringList Files;
    TOpenOptions Options = ofHideReadOnly | ofEnableSizing;
    int Tag = 0;

    // Shows the dialog; true when the user chose a file (FileName, Files set).
    bool Execute();

protected:
    virtual FileDialogRequest::Kind kind() const { return FileDialogRequest::Open; }
};

class TSaveDialog : public TOpenDialog {
public:
    using TOpenDialog::TOpenDialog;

protected:
    FileDialogRequest::Kind kind() const override { return FileDialogRequest::Save; }
};

class TOpenPictureDialog : public TOpenDialog {
public:
    explicit TOpenPictureDialog(QObject* owner = nullptr);

protected:
    FileDialogRequest::Kind kind() const override { return FileDialogRequest::OpenPicture; }
};

class TSavePictureDialog : public TOpenPictureDialog {
public:
    using TOpenPictureDialog::TOpenPictureDialog;

protected:
    FileDialogRequest::Kind kind() const override { return FileDialogRequest::SavePicture; }
};

// An OK box with the application's title.
void ShowMessage(const QString& text);
// The system's message beep.
void Beep();
