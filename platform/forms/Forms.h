#pragma once
// The application, the screen and the form: a form is a TControl that is a
// top-level window unless it is embedded in the main window's client area.
//
// OnCreate: Application->CreateForm(ref) constructs the form, stores it in the
// global reference and then fires OnCreate, so a handler may already use the
// global pointer (as the old program did). A form constructed any other way
// (a test, a form made on demand) fires it by calling Create() once.
#include "Controls.h"
#include "DialogHost.h"

#include <QPointer>

#include <functional>
#include <QRect>

#include <exception>
#include <functional>
#include <map>

class QCursor;
class TForm;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = int;
enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
                 poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// Cursor numbers of the old library.
constexpr int crDefault = 0, crNone = -1, crArrow = -2, crCross = -3, crIBeam = -4,
              crHourGlass = -11, crHandPoint = -21;

class TApplication {
public:
    TApplication();

    QString title() const;
    void setTitle(const QString& title) { title_ = title; }
    // Full path of the program file.
    QString exeName() const;

    // Creates a form of type T, stores it in ref and fires its OnCreate.
    // The first form created this way becomes the main form.
    template <class T>
    void CreateForm(T*& ref)
    {
        ref = new T();
        adopt_form(ref);
    }
    TForm* mainForm() const { return mainForm_; }
    void setMainForm(TForm* form) { mainForm_ = form; }

    // Returns IDOK, IDCANCEL, IDYES or IDNO; goes through the dialog host.
    int MessageBox(const QString& text, const QString& caption, int flags);
    // The standard exception box: the exception's message in an error box
    // (an empty message for something that is not a std::exception).
    void ShowException(const std::exception* e);
    void HandleException(const std::exception* e) { ShowException(e); }

    // Installs ShowException as the handler for exceptions leaving events.
    void Initialize();
    void ProcessMessages();
    // Shows the main form and runs the message loop until Terminate.
    int Run();
    void Terminate();
    bool terminated() const { return terminated_; }
    // A start that cannot go on: the program's timers stop and its windows
    // close, the one message is shown, and the program ends. Exceptions and
    // further failures after it show nothing more, so the user meets one
    // clear box and never a process left without a window.
    void FailStart(const QString& text, const QString& caption);
    bool failing() const { return failing_; }

    // Only remembered: a Linux desktop keeps its own task bar rules.
    bool MainFormOnTaskBar = true;
    // False: Run leaves the main form hidden; the program shows it once it
    // is complete.
    bool ShowMainForm = true;

private:
    void adopt_form(TForm* form);
    QString title_;
    QPointer<TForm> mainForm_;
    bool terminated_ = false;
    bool failing_ = false;
};

class TScreen {
public:
    int pixelsPerInch() const { return pixelsPerInch_; }
    void setPixelsPerInch(int ppi) { pixelsPerInch_ = ppi; }

    int width() const;
    int height() const;
    QRect workAreaRect() const;
    int workAreaLeft() const { return workAreaRect().left(); }
    int workAreaTop() const { return workAreaRect().top(); }
    int workAreaWidth() const { return workAreaRect().width(); }
    int workAreaHeight() const { return workAreaRect().height(); }
    int monitorCount() const;

    // The form that was activated last and is still showing.
    TForm* activeForm() const { return activeForm_; }

    // Cursor registry: positive numbers are the program's own cursors,
    // 0 and the negative numbers the built-in ones.
    QCursor cursors(int id) const;
    void setCursors(int id, const QCursor& cursor);
    // A cursor drawn on its first use: a program registers many cursors it
    // may never show.
    void setCursors(int id, std::function<QCursor()> make);
    bool hasCursor(int id) const;

    // The application-wide cursor (crHourGlass while busy, crDefault after).
    int cursor() const { return cursor_; }
    void setCursor(int id);

private:
    friend class TForm;
    void activate(TForm* form);
    void form_hidden(TForm* form);
    void form_destroyed(TForm* form);

    int pixelsPerInch_ = 96;
    int cursor_ = crDefault;
    TForm* activeForm_ = nullptr;
    std::map<int, QCursor>* cursors_ = nullptr;
    std::map<int, std::function<QCursor()>>* cursorMakers_ = nullptr;
};

extern TApplication* Application;
extern TScreen* Screen;

class TForm : public TControl {
public:
    explicit TForm(QWidget* parent = nullptr);
    ~TForm() override;

    // Fires OnCreate once (Application->CreateForm calls it).
    void Create();

    QString caption() const override { return windowTitle(); }
    void setCaption(const QString& text) override;
    void setClientWidth(int w) { setWidth(w); }
    void setClientHeight(int h) { setHeight(h); }

    void Show();
    void Hide();
    // Runs OnClose (also when hidden) and then does what it asks.
    void Close();
    // Shows the form modally through the dialog host; returns ModalResult.
    int ShowModal();
    int modalResult() const { return modalResult_; }
    // A non-zero result ends a modal showing (after OnClose agrees).
    void setModalResult(int result);
    bool modal() const { return inModal_; }
    bool active() const;

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool v) { keyPreview_ = v; }

    TFormBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(TFormBorderStyle s);
    TBorderIcons borderIcons() const { return borderIcons_; }
    void setBorderIcons(TBorderIcons icons);
    TPosition position() const { return position_; }
    void setPosition(TPosition p) { position_ = p; }
    TWindowState windowState() const { return windowState_; }
    void setWindowState(TWindowState s);
    TFormStyle formStyle() const { return formStyle_; }
    void setFormStyle(TFormStyle s);
    bool alphaBlend() const { return alphaBlend_; }
    void setAlphaBlend(bool v);
    int alphaBlendValue() const { return alphaBlendValue_; }
    void setAlphaBlendValue(int v);
    bool transparentColor() const { return transparentColor_; }
    void setTransparentColor(bool v);
    TColor transparentColorValue() const { return transparentColorValue_; }
    void setTransparentColorValue(TColor c) { transparentColorValue_ = c; }

    // Makes the form a child window inside the main window's client area
    // (or a top-level window again with nullptr); geometry stays relative
    // to the new parent.
    void setEmbeddedIn(QWidget* mainClient);
    bool embedded() const { return parentWidget() != nullptr; }

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TNotifyEvent OnDestroy;

    // Key handling at form level before the focused control sees the key;
    // returns true when a handler swallowed it (set Key to 0).
    bool preview_key(QKeyEvent* e);

protected:
    void colorChanged() override;
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    friend class TScreen;
    TCloseAction run_on_close();
    void end_modal();
    void apply_window_flags();
    void place_on_show();
    bool key_is_own() const;

    bool created_ = false;
    bool inModal_ = false;
    bool closing_ = false;
    int modalResult_ = mrNone;
    bool keyPreview_ = false;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TPosition position_ = poDesigned;
    TWindowState windowState_ = wsNormal;
    TFormStyle formStyle_ = fsNormal;
    bool alphaBlend_ = false;
    int alphaBlendValue_ = 255;
    bool transparentColor_ = false;
    TColor transparentColorValue_ = clBtnFace;
    QPointer<TForm> previousActive_;
};

// The form that holds the widget (nearest TForm ancestor, or the widget itself).
TForm* parent_form(QWidget* w);

// Message of an exception as the standard exception box shows it.
QString exception_message(const std::exception* e);
// What the program says of an exception in the user's language; an empty
// text leaves the exception's own words.
using ExceptionWording = std::function<QString(const std::exception&)>;
void set_exception_wording(ExceptionWording wording);

// The program-wide window references.
#include "FormRef.h"

// Where a window shown while it waits off every screen for its activation
// to place it is mapped instead: the place the program gives such windows.
void set_unplaced_window_place(std::function<QPoint(const TForm*)> place);
