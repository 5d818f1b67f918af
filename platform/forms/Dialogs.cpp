#include "Dialogs.h"

#include <QDir>

#include <QGuiApplication>

#include "Forms.h"
#include "StdCtrls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

namespace {

QtDialogHost g_qtHost;
DialogHost* g_host = nullptr;

// Ends a local event loop when the watched window hides.
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop* loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide)
            loop_->quit();
        return false;
    }

private:
    QEventLoop* loop_;
};

int button_set(int flags) { return flags & 0xF; }

QMessageBox::Icon icon_of(int flags)
{
    switch (flags & 0xF0) {
    case MB_ICONERROR: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONWARNING: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// The answer that stands for "the user backed out" of a box with these buttons.
int cancel_answer(int flags)
{
    switch (button_set(flags)) {
    case MB_YESNO: return IDNO;
    case MB_OKCANCEL:
    case MB_YESNOCANCEL: return IDCANCEL;
    default: return IDOK;
    }
}

QString with_default_ext(const QString& path, const QString& ext)
{
    if (ext.isEmpty() || path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QLatin1Char('.') + (ext.startsWith(QLatin1Char('.')) ? ext.mid(1) : ext);
}

}  // namespace

DialogHost& dialog_host()
{
    // A dialog waits for the user, who sees the windows behind it: memos
    // still within an update show their lines as they are now.
    TMemo::show_lines_of_updating_memos();
    return g_host ? *g_host : g_qtHost;
}

void set_dialog_host(DialogHost* host)
{
    g_host = host;
}

QString qt_file_filter(const QString& oldFilter)
{
    const QStringList parts = oldFilter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString mask = parts[i + 1];
        mask.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString desc = parts[i].trimmed();
        // A description that shows its masks already keeps them once only.
        if (desc.endsWith(QLatin1Char(')')) && desc.lastIndexOf(QLatin1Char('(')) > 0)
            desc = desc.left(desc.lastIndexOf(QLatin1Char('('))).trimmed();
        out << desc + QStringLiteral(" (") + mask.simplified() + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

// ------------------------------------------------------------- QtDialogHost

namespace {
// Without a display nobody can answer a message box or a file or printer
// dialog: a test or a headless run that reaches one without a scripted host
// would wait for ever. End at once and say what was asked instead. (A modal
// form can still be ended by code, so ShowModal is left alone.)
void refuse_without_display(const char* what, const QString& text)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        qFatal("Modal %s on the offscreen platform without a scripted dialog host: %s", what,
               qPrintable(text));
}
}

static std::function<MessageButtonTexts()>& message_button_texts()
{
    static std::function<MessageButtonTexts()> source;
    return source;
}

void set_message_button_texts(std::function<MessageButtonTexts()> source)
{
    message_button_texts() = std::move(source);
}

MessageButtonTexts message_button_texts_now()
{
    return message_button_texts() ? message_button_texts()() : MessageButtonTexts{};
}

static void name_buttons(QMessageBox& box)
{
    if (!message_button_texts())
        return;
    const MessageButtonTexts t = message_button_texts_now();
    const std::pair<QMessageBox::StandardButton, const QString*> names[] = {
        {QMessageBox::Ok, &t.ok}, {QMessageBox::Cancel, &t.cancel}, {QMessageBox::Yes, &t.yes}, {QMessageBox::No, &t.no}};
    for (const auto& [which, text] : names)
        if (QAbstractButton* b = box.button(which); b && !text->isEmpty())
            b->setText(*text);
}

// A window manager writes the title into a bar as wide as the box, beside
// its own buttons, and cuts a longer one ("Uwaga, ko…cja błędna" over a
// short refusal): the box is made wide enough for its title. The box sizes
// itself from its layout, so the room is a spacer there.
int message_title_room(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + kWindowTitleBarButtons;
}

static void keep_title_whole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(message_title_room(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

int QtDialogHost::messageBox(const QString& text, const QString& caption, int flags)
{
    refuse_without_display("message box", caption + QStringLiteral(": ") + text);
    QMessageBox box(icon_of(flags), caption, text, QMessageBox::NoButton, QApplication::activeWindow());
    switch (button_set(flags)) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MB_YESNOCANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    name_buttons(box);
    keep_title_whole(box);
    switch (box.exec()) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return cancel_answer(flags);  // closed by the window's close button
    }
}

int QtDialogHost::showModal(QWidget* window)
{
    QPointer<QWidget> w = window;
    QEventLoop loop;
    HideWatcher watcher(&loop);
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    window->installEventFilter(&watcher);
    window->setWindowModality(Qt::ApplicationModal);
    if (auto* form = dynamic_cast<TForm*>(window))
        form->Show();
    else
        window->show();
    if (w && w->isVisible())
        loop.exec(QEventLoop::DialogExec);
    if (!w)
        return mrCancel;
    w->removeEventFilter(&watcher);
    w->setWindowModality(Qt::NonModal);
    auto* form = dynamic_cast<TForm*>(w.data());
    return form && form->modalResult() != mrNone ? form->modalResult() : int(mrCancel);
}

bool QtDialogHost::fileDialog(FileDialogRequest& r)
{
    refuse_without_display("file dialog", r.title);
    QFileDialog dlg(QApplication::activeWindow(), r.title, r.initialDir);
    const QString filter = qt_file_filter(r.filter);
    const QStringList filters = filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (!filters.isEmpty()) {
        dlg.setNameFilters(filters);
        dlg.selectNameFilter(filters.value(qMax(0, r.filterIndex - 1), filters.first()));
    }
    const bool save = r.kind == FileDialogRequest::Save || r.kind == FileDialogRequest::SavePicture;
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (r.kind == FileDialogRequest::SelectFolder)
        dlg.setFileMode(QFileDialog::Directory);
    else if (!save)
        dlg.setFileMode(r.multiSelect ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (save && !r.overwritePrompt)
        dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (!r.defaultExt.isEmpty())
        dlg.setDefaultSuffix(r.defaultExt);
    if (!r.fileName.isEmpty())
        dlg.selectFile(r.fileName);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return false;
    r.fileNames = dlg.selectedFiles();
    r.fileName = r.fileNames.first();
    r.filterIndex = qMax(1, int(filters.indexOf(dlg.selectedNameFilter())) + 1);
    return true;
}

bool QtDialogHost::printerDialog(PrintChoice& choice)
{
    refuse_without_display("printer dialog", choice.printer);
    // A printer of its own for every showing: the dialog lists the printers
    // the system has now, not those of the session's first printout.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    if (!choice.printer.isEmpty())
        printer->setPrinterName(choice.printer);
    if (!choice.outputFileName.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(choice.outputFileName);
    }
    printer->setCopyCount(qMax(1, choice.copies));
    printer->setCollateCopies(choice.collate);
    QPrintDialog dlg(printer.get(), QApplication::activeWindow());
    // Offered is what the printout honours: a page range only where the
    // pages are prepared; the paper and the margins are the report's own.
    dlg.setOption(QAbstractPrintDialog::PrintToFile, true);
    dlg.setOption(QAbstractPrintDialog::PrintShowPageSize, false);
    dlg.setOption(QAbstractPrintDialog::PrintSelection, false);
    dlg.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dlg.setOption(QAbstractPrintDialog::PrintPageRange, choice.pageCount > 1);
    dlg.setOption(QAbstractPrintDialog::PrintCollateCopies, choice.pageCount > 1);
    // The dialog also offers a list of pages that only the print system
    // honours (never a PDF file), and without a page range of the program's
    // a range that it passes on the same way: neither is offered.
    QStringList hidden = {QStringLiteral("pagesRadioButton"), QStringLiteral("pagesLineEdit")};
    if (choice.pageCount > 1) {
        dlg.setMinMax(1, choice.pageCount);
        printer->setFromTo(0, 0);
    } else {
        // A printout drawn straight onto the printer cannot turn its pages round.
        hidden << QStringLiteral("gbPrintRange") << QStringLiteral("reverse") << QStringLiteral("collate");
    }
    // The widgets are made when the dialog shows.
    QTimer::singleShot(0, &dlg, [&dlg, hidden] {
        for (const QString& name : hidden)
            for (QWidget* w : dlg.findChildren<QWidget*>(name))
                w->setVisible(false);
    });
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const bool toFile = printer->outputFormat() == QPrinter::PdfFormat;
    choice.outputFileName = toFile ? printer->outputFileName() : QString();
    choice.printer = toFile ? QString() : printer->printerName();
    choice.copies = printer->copyCount();
    choice.collate = printer->collateCopies();
    const bool range = choice.pageCount > 1 && printer->printRange() == QPrinter::PageRange;
    choice.fromPage = range ? printer->fromPage() : 0;
    choice.toPage = range ? printer->toPage() : 0;
    choice.lastPageFirst = choice.pageCount > 1 && printer->pageOrder() == QPrinter::LastPageFirst;
    choice.device = std::move(printer);
    return true;
}

// ------------------------------------------------------- ScriptedDialogHost

ScriptedDialogHost::ScriptedDialogHost()
{
    set_dialog_host(this);
}

ScriptedDialogHost::~ScriptedDialogHost()
{
    if (g_host == this)
        set_dialog_host(nullptr);
}

bool ScriptedDialogHost::allAnswersUsed() const
{
    return answers_.empty() && scripts_.empty() && files_.empty() && printers_.empty();
}

void ScriptedDialogHost::clear()
{
    answers_.clear();
    scripts_.clear();
    files_.clear();
    printers_.clear();
    messages_.clear();
    fileRequests_.clear();
    printRequests_.clear();
    modalWindows_.clear();
    unexpected_.clear();
}

void ScriptedDialogHost::report_unexpected(const QString& what)
{
    unexpected_ << what;
    qWarning("Unscripted modal call: %s", qPrintable(what));
}

int ScriptedDialogHost::messageBox(const QString& text, const QString& caption, int flags)
{
    Message m{text, caption, flags, IDOK};
    if (!answers_.empty()) {
        m.answer = answers_.front();
        answers_.pop_front();
    } else if (button_set(flags) != MB_OK) {
        m.answer = cancel_answer(flags);
        report_unexpected(QStringLiteral("message box \"%1\"").arg(text));
    }
    messages_.push_back(m);
    return m.answer;
}

int ScriptedDialogHost::showModal(QWidget* window)
{
    const QString name = window->objectName().isEmpty() ? QString::fromLatin1(window->metaObject()->className())
                                                        : window->objectName();
    modalWindows_ << name;
    if (scripts_.empty()) {
        report_unexpected(QStringLiteral("ShowModal of %1").arg(name));
        return mrCancel;
    }
    ModalScript script = std::move(scripts_.front());
    scripts_.pop_front();
    // Shown without a modal loop, so that OnShow and OnActivate run as for a user.
    if (auto* form = dynamic_cast<TForm*>(window))
        form->Show();
    else
        window->show();
    return script(window);
}

bool ScriptedDialogHost::fileDialog(FileDialogRequest& request)
{
    fileRequests_.push_back(request);
    if (files_.empty()) {
        report_unexpected(QStringLiteral("file dialog \"%1\"").arg(request.title));
        return false;
    }
    const QStringList chosen = files_.front();
    files_.pop_front();
    if (chosen.isEmpty())
        return false;
    if (chosen.first() == offered_marker()) {
        // A relative name stands in the folder the dialog opens.
        const QString offered = request.fileName.isEmpty() || QDir::isAbsolutePath(request.fileName)
                                    ? request.fileName
                                    : QDir(request.initialDir).filePath(request.fileName);
        if (offered.isEmpty())
            return false;
        request.fileNames = {offered};
        request.fileName = offered;
        return true;
    }
    request.fileNames = chosen;
    request.fileName = chosen.first();
    return true;
}

void ScriptedDialogHost::answerPrinter(const QString& name, int copies)
{
    PrintChoice c;
    c.printer = name;
    c.copies = copies;
    printers_.push_back({c, true});
}

bool ScriptedDialogHost::printerDialog(PrintChoice& choice)
{
    printRequests_.push_back(choice);
    if (printers_.empty()) {
        report_unexpected(QStringLiteral("printer dialog"));
        return false;
    }
    const PrinterAnswer a = printers_.front();
    printers_.pop_front();
    if (!a.chosen)
        return false;
    const int pages = choice.pageCount;
    choice = a.choice;
    choice.pageCount = pages;
    choice.device.reset();
    if (pages <= 1) {
        // Not offered: as the dialog would leave them.
        choice.fromPage = choice.toPage = 0;
        choice.lastPageFirst = false;
        choice.collate = true;
    }
    return true;
}

// ------------------------------------------------------------ file dialogs

TOpenDialog::TOpenDialog(QObject* owner)
    : QObject(owner)
{
}

bool TOpenDialog::Execute()
{
    FileDialogRequest r;
    r.kind = kind();
    r.title = Title;
    r.filter = Filter;
    r.filterIndex = FilterIndex;
    r.defaultExt = DefaultExt;
    r.initialDir = InitialDir;
    r.fileName = FileName;
    r.overwritePrompt = Options & ofOverwritePrompt;
    r.multiSelect = Options & ofAllowMultiSelect;
    if (!dialog_host().fileDialog(r))
        return false;
    const bool save = r.kind == FileDialogRequest::Save || r.kind == FileDialogRequest::SavePicture;
    FileName = save ? with_default_ext(r.fileName, DefaultExt) : r.fileName;
    Files = r.fileNames.isEmpty() ? QStringList{FileName} : r.fileNames;
    FilterIndex = r.filterIndex;
    return true;
}

TOpenPictureDialog::TOpenPictureDialog(QObject* owner)
    : TOpenDialog(owner)
{
    Filter = QStringLiteral("All (*.png;*.jpg;*.jpeg;*.bmp)|*.png;*.jpg;*.jpeg;*.bmp|"
                            "PNG (*.png)|*.png|JPEG (*.jpg;*.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp");
}

void ShowMessage(const QString& text)
{
    dialog_host().messageBox(text, Application->title(), MB_OK);
}

void Beep()
{
    QApplication::beep();
}
