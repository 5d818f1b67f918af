#include "Forms.h"
#include "ExceptionWording.h"

#include "ControlSearch.h"

#include <QHash>
#include <QPointer>
#include <QSet>

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>

namespace {

TApplication g_application;
TScreen g_screen;

// Sees every key event before the focused widget does, so that a form with
// KeyPreview handles it first and Enter/Escape reach the default and cancel
// buttons as in a dialog.
class KeyPreviewFilter : public QObject {
public:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease)
            return false;
        auto* w = qobject_cast<QWidget*>(obj);
        if (!w || !is_first_receiver(w))
            return false;
        auto* k = static_cast<QKeyEvent*>(e);
        if (!pressed_in_this_window(w, k))
            return true;
        TForm* form = form_of_own_window(w);
        if (!form || form == w)
            return false;
        return form->preview_key(k);
    }

private:
    // A key event travels from the focused widget up to its window; only
    // its first stop counts.
    static bool is_first_receiver(QWidget* w)
    {
        QWidget* focus = QApplication::focusWidget();
        return !focus || focus == w || !w->isAncestorOf(focus);
    }

    // The form whose keys these are: a message box or file dialog is a
    // window of its own, and Enter that answers it is no key of the form
    // it was opened over (whose default button it would press).
    static TForm* form_of_own_window(QWidget* w)
    {
        for (; w; w = w->parentWidget()) {
            if (auto* f = dynamic_cast<TForm*>(w))
                return f;
            if (w->isWindow())
                return nullptr;
        }
        return nullptr;
    }

    // A key is released where it was pressed. Enter or Escape that closes a
    // message box is let go over the window the box leaves behind: that
    // release is no key of that window (its key-up handlers would run the
    // command or close the dialog the message was about).
    bool pressed_in_this_window(QWidget* w, QKeyEvent* k)
    {
        if (k->isAutoRepeat())
            return true;
        if (k->type() == QEvent::KeyPress) {
            pressedIn_.insert(k->key(), w->window());
            return true;
        }
        const auto at = pressedIn_.constFind(k->key());
        const bool same = at != pressedIn_.cend() && at.value() == w->window();
        pressedIn_.remove(k->key());
        return same;
    }

    QHash<int, QPointer<QWidget>> pressedIn_;
};

void install_key_filter()
{
    static KeyPreviewFilter* filter = nullptr;
    if (filter || !qApp)
        return;
    filter = new KeyPreviewFilter;
    filter->setParent(qApp);
    qApp->installEventFilter(filter);
}

QScreen* primary_screen()
{
    return QGuiApplication::primaryScreen();
}

// The built-in cursors by their old numbers.
Qt::CursorShape builtin_cursor(int id)
{
    switch (id) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

// Clicks the first visible, enabled control of the form marked by the
// property (the default button for Enter, the cancel button for Escape).
bool click_marked_button(TForm* form, const char* property)
{
    const auto controls = controls_below<TControl>(form);
    for (TControl* c : controls) {
        if (c->property(property).toBool() && c->isVisibleTo(form) && c->isEnabled()) {
            c->Click();
            return true;
        }
    }
    return false;
}

// Lets the control with the focus see a key the form would act on; true when
// its key-down handler took it (set it to 0).
bool focused_control_keeps_key(QKeyEvent* e)
{
    QWidget* focus = QApplication::focusWidget();
    TControl* control = nullptr;
    for (QWidget* w = focus; w && !control && !dynamic_cast<TForm*>(w); w = w->isWindow() ? nullptr : w->parentWidget())
        control = dynamic_cast<TControl*>(w);
    if (!control || !control->OnKeyDown)
        return false;
    int key = virtual_key(e->key());
    dispatch_event([&] { control->OnKeyDown(control, key, shift_state(e->modifiers(), {})); });
    return key == 0;
}

void notify(const TNotifyEvent& e, TObject* sender)
{
    if (e)
        dispatch_event([&] { e(sender); });
}

}  // namespace

TApplication* Application = &g_application;
TScreen* Screen = &g_screen;

QCursor screen_cursor(int id)
{
    return Screen->cursors(id);
}

namespace {

ExceptionWording& exception_wording()
{
    static ExceptionWording wording;
    return wording;
}

}  // namespace

void set_exception_wording(ExceptionWording wording)
{
    exception_wording() = std::move(wording);
}

QString exception_wording_of(const std::exception& e)
{
    const ExceptionWording& wording = exception_wording();
    return wording ? wording(e) : QString();
}

QString exception_message(const std::exception* e)
{
    if (!e)
        return QString();
    const QString text = exception_wording_of(*e);
    return text.isEmpty() ? QString::fromUtf8(e->what()) : text;
}

TForm* parent_form(QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        if (auto* f = dynamic_cast<TForm*>(w))
            return f;
    }
    return nullptr;
}

// ---------------------------------------------------------------- TApplication

TApplication::TApplication()
{
    Initialize();
}

QString TApplication::title() const
{
    if (!title_.isEmpty())
        return title_;
    return QCoreApplication::instance() ? QCoreApplication::applicationName() : QString();
}

QString TApplication::exeName() const
{
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
}

int TApplication::MessageBox(const QString& text, const QString& caption, int flags)
{
    return dialog_host().messageBox(text, caption, flags);
}

void TApplication::ShowException(const std::exception* e)
{
    if (failing_)
        return;
    MessageBox(exception_message(e), title(), MB_OK | MB_ICONERROR);
}

void TApplication::Initialize()
{
    set_exception_hook([this](const std::exception* e) { ShowException(e); });
}

void TApplication::ProcessMessages()
{
    QCoreApplication::processEvents();
}

int TApplication::Run()
{
    if (terminated_)
        return 0;
    if (ShowMainForm && mainForm_ && !mainForm_->isVisible())
        mainForm_->Show();
    try {
        return QApplication::exec();
    } catch (const std::exception& e) {
        ShowException(&e);
    } catch (...) {
        ShowException(nullptr);
    }
    return 0;
}

void TApplication::Terminate()
{
    terminated_ = true;
    // The toolkit ends its loop only once every window has agreed to close,
    // and a form decides that through its OnClose: a window left shown (the
    // element list beside a closed main window) kept the process running
    // without a main window, and its single-instance lock held. The program
    // ends, so none of its windows stays.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->hide();
    QCoreApplication::quit();
}

void TApplication::FailStart(const QString& text, const QString& caption)
{
    if (failing_)
        return;
    failing_ = true;
    // Nothing of the start may run on behind the message (its timers would
    // open more boxes), and no window of the half-made program stays.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        for (QTimer* t : w->findChildren<QTimer*>())
            t->stop();
        w->hide();
    }
    MessageBox(text, caption, MB_OK | MB_ICONERROR);
    Terminate();
    // Before the message loop runs, quit() has nothing to end: Run then
    // sees terminated(); inside a loop (also a modal one) the program ends.
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}

void TApplication::adopt_form(TForm* form)
{
    if (!mainForm_)
        mainForm_ = form;
    form->Create();
}

// --------------------------------------------------------------------- TScreen

int TScreen::width() const
{
    QScreen* s = primary_screen();
    return s ? s->geometry().width() : 1920;
}

int TScreen::height() const
{
    QScreen* s = primary_screen();
    return s ? s->geometry().height() : 1080;
}

QRect TScreen::workAreaRect() const
{
    QScreen* s = primary_screen();
    return s ? s->availableGeometry() : QRect(0, 0, 1920, 1040);
}

int TScreen::monitorCount() const
{
    return qMax(1, int(QGuiApplication::screens().size()));
}

QCursor TScreen::cursors(int id) const
{
    if (id > 0 && cursors_) {
        auto it = cursors_->find(id);
        if (it != cursors_->end())
            return it->second;
    }
    if (id > 0 && cursorMakers_) {
        auto it = cursorMakers_->find(id);
        if (it != cursorMakers_->end()) {
            const QCursor made = it->second();
            cursorMakers_->erase(it);
            const_cast<TScreen*>(this)->setCursors(id, made);
            return made;
        }
    }
    return QCursor(builtin_cursor(id));
}

void TScreen::setCursors(int id, const QCursor& cursor)
{
    if (!cursors_)
        cursors_ = new std::map<int, QCursor>;  // lives as long as the program
    (*cursors_)[id] = cursor;
    if (cursorMakers_)
        cursorMakers_->erase(id);
}

void TScreen::setCursors(int id, std::function<QCursor()> make)
{
    if (!cursorMakers_)
        cursorMakers_ = new std::map<int, std::function<QCursor()>>;  // lives as long as the program
    (*cursorMakers_)[id] = std::move(make);
    if (cursors_)
        cursors_->erase(id);
}

bool TScreen::hasCursor(int id) const
{
    return id <= 0 || (cursors_ && cursors_->count(id)) || (cursorMakers_ && cursorMakers_->count(id));
}

void TScreen::setCursor(int id)
{
    if (!qApp)
        return;
    if (cursor_ != crDefault)
        QApplication::restoreOverrideCursor();
    cursor_ = id;
    if (id != crDefault)
        QApplication::setOverrideCursor(cursors(id));
}

void TScreen::activate(TForm* form)
{
    if (activeForm_ == form)
        return;
    TForm* previous = activeForm_;
    activeForm_ = form;
    if (form)
        form->previousActive_ = previous;
    if (previous)
        notify(previous->OnDeactivate, previous);
    if (form)
        notify(form->OnActivate, form);
}

void TScreen::form_hidden(TForm* form)
{
    if (activeForm_ != form)
        return;
    // The window that was active before gets the activation back, as when
    // a dialog closes over its owner.
    // The chain of earlier active windows can loop (A, B, A again): stop at
    // the first window met twice.
    TForm* back = form->previousActive_;
    QSet<TForm*> seen{form};
    while (back && !back->isVisible()) {
        if (seen.contains(back)) {
            back = nullptr;
            break;
        }
        seen.insert(back);
        back = back->previousActive_;
    }
    notify(form->OnDeactivate, form);
    activeForm_ = nullptr;
    if (back) {
        activeForm_ = back;
        notify(back->OnActivate, back);
    }
}

void TScreen::form_destroyed(TForm* form)
{
    if (activeForm_ == form)
        activeForm_ = form->previousActive_;
}

// ----------------------------------------------------------------------- TForm

TForm::TForm(QWidget* parent)
    : TControl(parent)
{
    install_key_filter();
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    colorChanged();
    if (!parent)
        apply_window_flags();
    hide();
}

TForm::~TForm()
{
    Screen->form_destroyed(this);
    if (OnDestroy)
        fire_notify(OnDestroy, this);
}

void TForm::Create()
{
    if (created_)
        return;
    created_ = true;
    fire(OnCreate);
}

void TForm::setCaption(const QString& text)
{
    TControl::setCaption(text);
    setWindowTitle(text);
}

void TForm::colorChanged()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, to_qcolor(color()));
    setPalette(p);
}

// Where the program put a window while the desktop was still mapping it.
static constexpr char kPlacedWhileMapping[] = "pontixPlacedWhileMapping";

void TForm::Show()
{
    const bool mapping = !isVisible() && !embedded() && windowState_ != wsMaximized;
    if (windowState_ == wsMaximized && !embedded())
        showMaximized();
    else
        setVisible(true);
    if (!embedded()) {
        raise();
        // A window marked to show without activating (a progress window,
        // never typed into) leaves the keyboard focus where it is: taken,
        // the focus would go to no window when it hid again (a desktop
        // without a window manager hands it back to nobody).
        if (!testAttribute(Qt::WA_ShowWithoutActivating))
            activateWindow();
    }
    // Showing an already visible form brings it to the front and activates it.
    Screen->activate(this);
    // A window manager places a window it maps by its own rules (one
    // created off the screen lands in a corner, mostly outside) and may do
    // so after the place the program gave it while showing it (its
    // activation places a dialog beside the editor): the program's place is
    // asked for again once the desktop has placed the window.
    if (mapping && isVisible() && testAttribute(Qt::WA_Moved))
        setProperty(kPlacedWhileMapping, QVariantList{pos(), 0});
}

void TForm::Hide()
{
    setVisible(false);
}

TCloseAction TForm::run_on_close()
{
    TCloseAction action = caHide;
    if (OnClose)
        dispatch_event([&] { OnClose(this, action); });
    return action;
}

void TForm::Close()
{
    if (inModal_) {
        // A modal form ends its showing; OnClose runs when the modal loop ends.
        setModalResult(mrCancel);
        return;
    }
    if (closing_)
        return;
    closing_ = true;
    const TCloseAction action = run_on_close();
    closing_ = false;
    switch (action) {
    case caNone: return;
    case caMinimize: setWindowState(wsMinimized); break;
    case caFree: hide(); deleteLater(); break;
    case caHide: hide(); break;
    }
    if (action != caNone && Application->mainForm() == this)
        Application->Terminate();
}

int TForm::ShowModal()
{
    modalResult_ = mrNone;
    inModal_ = true;
    int result = mrCancel;
    try {
        result = dialog_host().showModal(this);
    } catch (...) {
        inModal_ = false;
        throw;
    }
    inModal_ = false;
    modalResult_ = result;
    if (isVisible()) {
        // The host ended the showing without the form closing itself.
        run_on_close();
        hide();
    }
    return result;
}

void TForm::setModalResult(int result)
{
    modalResult_ = result;
    if (!inModal_ || result == mrNone)
        return;
    // The showing ends once the current event is done, so that a handler
    // may still take the result back (ModalResult = mrNone) as before.
    QTimer::singleShot(0, this, [this] { end_modal(); });
}

void TForm::end_modal()
{
    if (!inModal_ || modalResult_ == mrNone || closing_ || !isVisible())
        return;
    closing_ = true;
    const TCloseAction action = run_on_close();
    closing_ = false;
    if (action == caNone) {
        modalResult_ = mrNone;
        return;
    }
    hide();  // the host's modal loop ends when the form hides
}

bool TForm::active() const
{
    return Screen->activeForm() == this;
}

void TForm::setBorderStyle(TFormBorderStyle s)
{
    borderStyle_ = s;
    apply_window_flags();
}

void TForm::setBorderIcons(TBorderIcons icons)
{
    borderIcons_ = icons;
    apply_window_flags();
}

void TForm::setFormStyle(TFormStyle s)
{
    formStyle_ = s;
    apply_window_flags();
}

void TForm::setWindowState(TWindowState s)
{
    windowState_ = s;
    if (embedded())
        return;
    Qt::WindowStates st = Qt::WindowNoState;
    if (s == wsMaximized) st = Qt::WindowMaximized;
    if (s == wsMinimized) st = Qt::WindowMinimized;
    QWidget::setWindowState(st);
}

void TForm::setAlphaBlend(bool v)
{
    alphaBlend_ = v;
    setWindowOpacity(v ? alphaBlendValue_ / 255.0 : 1.0);
}

void TForm::setAlphaBlendValue(int v)
{
    alphaBlendValue_ = qBound(0, v, 255);
    if (alphaBlend_)
        setWindowOpacity(alphaBlendValue_ / 255.0);
}

void TForm::setTransparentColor(bool v)
{
    transparentColor_ = v;
    // Pixels in the key colour show what lies behind; without a compositor
    // the form stays opaque.
    setAttribute(Qt::WA_TranslucentBackground, v);
    setAutoFillBackground(!v);
}

void TForm::apply_window_flags()
{
    if (embedded())
        return;
    const bool wasVisible = isVisible();
    Qt::WindowFlags f = Qt::Window;
    switch (borderStyle_) {
    case bsNone: f |= Qt::FramelessWindowHint; break;
    case bsDialog: f = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint; break;
    case bsToolWindow:
    case bsSizeToolWin: f = Qt::Tool; break;
    default: break;
    }
    if (borderStyle_ != bsNone) {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (borderIcons_ & biSystemMenu) {
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if ((borderIcons_ & biMinimize) && borderStyle_ != bsDialog && borderStyle_ < bsToolWindow)
                f |= Qt::WindowMinimizeButtonHint;
            if ((borderIcons_ & biMaximize) && borderStyle_ != bsDialog && borderStyle_ < bsToolWindow)
                f |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (formStyle_ == fsStayOnTop)
        f |= Qt::WindowStaysOnTopHint;
    setWindowFlags(f);
    if (wasVisible)
        show();
}

void TForm::setEmbeddedIn(QWidget* mainClient)
{
    const QRect g = geometry();
    const bool wasVisible = isVisible();
    // A window that holds the keyboard focus gives up its own native window
    // before it moves inside another: taken in as it stands, the toolkit
    // would count the receiving window as focused and drop the activation
    // that window gets when it shows, leaving the program with no active
    // window. The focus goes with it into the receiving window.
    const bool hadFocus = mainClient && isWindow() && windowHandle()
                          && windowHandle() == QGuiApplication::focusWindow();
    if (mainClient) {
        if (hadFocus)
            destroy();
        setParent(mainClient, Qt::Widget);
    } else {
        setParent(nullptr);
        apply_window_flags();
    }
    setGeometry(g);
    if (wasVisible)
        show();
    if (hadFocus && mainClient->window()->isVisible())
        mainClient->window()->activateWindow();
}

static std::function<QPoint(const TForm*)>& unplaced_window_place()
{
    static std::function<QPoint(const TForm*)> place;
    return place;
}

void set_unplaced_window_place(std::function<QPoint(const TForm*)> place)
{
    unplaced_window_place() = std::move(place);
}

// Many windows wait off every screen until their activation places them
// (beside the editor, say). A window manager maps such a window in a
// corner, mostly outside, and may hand it no activation from there: the
// window is mapped where the program puts such windows (over the main
// window when it has no such place), whence its activation moves it on.
static void map_on_a_screen(TForm* form)
{
    // A picture without a frame that follows the pointer, or a window that
    // takes no activation, is placed by the program itself after showing; a
    // modal window was placed before it was shown.
    if (form->embedded() || form->windowState() != Qt::WindowNoState || form->borderStyle() == bsNone
        || form->testAttribute(Qt::WA_ShowWithoutActivating) || form->modal())
        return;
    // Only a window wholly off every screen waits to be placed: one the
    // program put partly past an edge stays where it was put.
    const QRect put(form->pos(), form->size());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(put))
            return;
    if (unplaced_window_place()) {
        const QPoint at = unplaced_window_place()(form);
        if (QGuiApplication::screenAt(QRect(at, form->size()).center())) {
            form->move(at);
            return;
        }
    }
    TForm* main = Application ? Application->mainForm() : nullptr;
    const QRect area = main && main != form && main->isVisible() ? main->frameGeometry() : Screen->workAreaRect();
    form->move(area.x() + std::max(0, (area.width() - form->width()) / 2),
               area.y() + std::max(0, (area.height() - form->height()) / 2));
}

void TForm::place_on_show()
{
    if (position_ != poScreenCenter && position_ != poDesktopCenter && position_ != poMainFormCenter
        && position_ != poOwnerFormCenter) {
        map_on_a_screen(this);
        return;
    }
    QRect area;
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
        area = embedded() ? parentWidget()->rect() : Screen->workAreaRect();
        break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        TForm* main = Application->mainForm();
        if (main && main != this)
            area = embedded() ? parentWidget()->rect() : main->frameGeometry();
        else
            area = embedded() ? parentWidget()->rect() : Screen->workAreaRect();
        break;
    }
    default:
        return;
    }
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

static void keep_place_while_mapping(QWidget* form, bool byDesktop)
{
    const QVariantList placed = form->property(kPlacedWhileMapping).toList();
    if (placed.size() != 2)
        return;
    if (!byDesktop) {
        // The program placed it again (its activation may come only once
        // the desktop has mapped it): that place is the one asked for.
        form->setProperty(kPlacedWhileMapping, QVariantList{form->pos(), placed.at(1)});
        return;
    }
    const QPoint want = placed.at(0).toPoint();
    if (form->pos() == want) {
        if (form->windowHandle() && form->windowHandle()->isExposed())
            form->setProperty(kPlacedWhileMapping, QVariant());
        return;
    }
    // Asked again a few times, and only for a place on a screen (a window
    // the program has not placed yet waits for its place): a desktop that
    // keeps its own place has the last word.
    const int asked = placed.at(1).toInt();
    const bool onScreen = QGuiApplication::screenAt(QRect(want, form->size()).center()) != nullptr;
    if (!onScreen)
        return;
    if (asked >= 3) {
        form->setProperty(kPlacedWhileMapping, QVariant());
        return;
    }
    form->setProperty(kPlacedWhileMapping, QVariantList{want, asked + 1});
    form->move(want);
}

bool TForm::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate && isVisible())
        Screen->activate(this);
    if (e->type() == QEvent::Hide)
        setProperty(kPlacedWhileMapping, QVariant());
    if (e->type() == QEvent::Move)
        keep_place_while_mapping(this, e->spontaneous());
    return TControl::event(e);
}

void TForm::showEvent(QShowEvent* e)
{
    TControl::showEvent(e);
    if (e->spontaneous())
        return;
    place_on_show();
    fire(OnShow);
}

void TForm::hideEvent(QHideEvent* e)
{
    TControl::hideEvent(e);
    if (e->spontaneous())
        return;
    fire(OnHide);
    Screen->form_hidden(this);
}

void TForm::closeEvent(QCloseEvent* e)
{
    // The window manager's close button: the form decides through OnClose.
    e->ignore();
    Close();
}

bool TForm::key_is_own() const
{
    QWidget* focus = QApplication::focusWidget();
    return !focus || focus == this || !isAncestorOf(focus);
}

bool TForm::preview_key(QKeyEvent* e)
{
    const bool press = e->type() == QEvent::KeyPress;
    if (keyPreview_) {
        int key = virtual_key(e->key());
        const TKeyEvent& handler = press ? OnKeyDown : OnKeyUp;
        if (handler && key) {
            dispatch_event([&] { handler(this, key, shift_state(e->modifiers(), {})); });
            if (key == 0)
                return true;
        }
        if (press && OnKeyPress && !e->text().isEmpty()) {
            QChar c = e->text().at(0);
            dispatch_event([&] { OnKeyPress(this, c); });
            if (c.isNull())
                return true;
        }
    }
    // An open list or menu takes Enter and Escape for itself.
    if (!press || e->modifiers() != Qt::NoModifier || QApplication::activePopupWidget())
        return false;
    if (e->key() == Qt::Key_Escape) {
        if (click_marked_button(this, "pontix_cancel"))
            return true;
        // A dialog without a cancel button is cancelled as by its close box,
        // unless the control with the focus takes Escape for itself (an
        // edit that undoes its last change sets the key to 0).
        if (inModal_) {
            if (!focused_control_keeps_key(e))
                Close();
            return true;
        }
        return false;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && (focus->inherits("QPlainTextEdit") || focus->inherits("QTextEdit")))
            return false;
        // Enter presses the push button that has the focus, as Space does;
        // elsewhere (an edit, a check box) the form's default button.
        if (auto* button = qobject_cast<QPushButton*>(focus); button && isAncestorOf(button)) {
            if (button->isEnabled())
                button->click();
            return true;
        }
        if (click_marked_button(this, "pontix_default"))
            return true;
    }
    return false;
}

void TForm::keyPressEvent(QKeyEvent* e)
{
    // Keys of the form's controls reach the form only through KeyPreview.
    if (key_is_own()) {
        TControl::keyPressEvent(e);
        if (!keyPreview_)
            preview_key(e);  // default and cancel buttons
    }
    e->accept();
}

void TForm::keyReleaseEvent(QKeyEvent* e)
{
    if (key_is_own())
        TControl::keyReleaseEvent(e);
    e->accept();
}

// ------------------------------------------------------------------ FormRefBase

namespace {

std::function<void(TForm*)>& made_hook()
{
    static std::function<void(TForm*)> hook;
    return hook;
}

QString readable_type(const char* mangled)
{
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    const QString readable = QString::fromLatin1(status == 0 && name ? name : mangled);
    std::free(name);
    return readable;
}

}

void FormRefBase::set_made_hook(std::function<void(TForm*)> hook)
{
    made_hook() = std::move(hook);
}

void FormRefBase::make_now()
{
    // get() does not come here while the window is being made: a second
    // instance of one window can never be made through its reference.
    making_ = true;
    TForm* form = nullptr;
    try {
        form = make_(*this);
    } catch (...) {
        making_ = false;
        throw;
    }
    making_ = false;
    if (form && made_hook())
        made_hook()(form);
}

void FormRefBase::fail_null() const
{
    const QString why = making_ ? QStringLiteral("is used while it is being made")
                                : QStringLiteral("is used before the program made its windows");
    qFatal("The window %s %s.", qPrintable(readable_type(typeName_)), qPrintable(why));
}
