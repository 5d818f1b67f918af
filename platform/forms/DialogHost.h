#pragma once
// Every modal interaction goes through one replaceable host: message boxes,
// ShowModal, file dialogs and the printer choice. The real host shows Qt
// dialogs; tests install a scripted host that answers from a queue and
// records what was asked, so no test ever blocks on a modal window.
#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;
class QWidget;

enum TModalResult { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                    mrYes = 6, mrNo = 7, mrClose = 8 };

// Message box flags and answers with the old values.
constexpr int MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_YESNO = 0x4, MB_YESNOCANCEL = 0x3,
              MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONWARNING = 0x30,
              MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7;

struct FileDialogRequest {
    enum Kind { Open, Save, OpenPicture, SavePicture, SelectFolder };
    Kind kind = Open;
    QString title;
    QString filter;        // "Description|*.stk|All files|*.*"
    int filterIndex = 1;   // 1-based, as the old dialogs count
    QString defaultExt;
    QString initialDir;
    QString fileName;      // in: proposed name; out: chosen path
    QStringList fileNames; // out: chosen paths for multi-select
    bool overwritePrompt = false;
    bool multiSelect = false;
};

// The printer dialog's question and the user's answer. A printout whose
// pages are prepared before it prints can repeat, reorder and leave out
// pages: the dialog then offers a page range and the page order; a printout
// drawn straight onto the printer (pageCount 0) cannot, and is not offered
// them.
struct PrintChoice {
    int pageCount = 0;        // in: the document's pages; 0: drawn straight
    QString printer;          // name as the system lists it; empty: the default printer
    QString outputFileName;   // set: print into this PDF file instead of a printer
    int copies = 1;
    bool collate = true;      // copies one after the other rather than page by page
    int fromPage = 0;         // 1-based page range; 0 and 0: every page
    int toPage = 0;
    bool lastPageFirst = false;
    // The printer as the real dialog set it up, with the print system's own
    // settings the dialog offered (sides, colour, pages per sheet, job
    // options); a scripted answer leaves it empty.
    std::shared_ptr<QPrinter> device;
};

class DialogHost {
public:
    virtual ~DialogHost() = default;
    // Returns IDOK, IDCANCEL, IDYES or IDNO.
    virtual int messageBox(const QString& text, const QString& caption, int flags) = 0;
    // Shows the window modally; returns its modal result.
    virtual int showModal(QWidget* window) = 0;
    // Returns true when the user chose; fills request.fileName(s).
    virtual bool fileDialog(FileDialogRequest& request) = 0;
    // Printer or file, copies and range; returns false when cancelled.
    virtual bool printerDialog(PrintChoice& choice) = 0;
};

DialogHost& dialog_host();
// Installs a host (not owned); nullptr restores the real one.
void set_dialog_host(DialogHost* host);
