/*
 * Builds a 1200 by 600 window in its constructor: text fields, memos, panels, labels, a progress
 * bar and six timers, kept in members of the form. The handlers are attached once all of these
 * exist, then build_start_window() runs, and Show() comes last. After that the timer ticks carry
 * control, each timer entering its own handler.
 */
#include "Werbungu.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

FormRef<TWERBUNG> WERBUNG;

TWERBUNG::TWERBUNG()
{
    setObjectName(QStringLiteral("WERBUNG"));
    setCaption(QStringLiteral("Qxr_Pontix_Qxr"));
    setClientWidth(1200);
    setClientHeight(600);

    Edit1 = new TEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The controls stand in one row with gaps of 6: this one ends at 8 + 110 = 118, so the next
    // starts at 124. A changed width shifts every Left value after it.
    Edit1->setBounds(8, 8, 110, 22);
    Edit1->setVisible(false);

    pfad_dat = new TEdit(this);
    pfad_dat->setObjectName(QStringLiteral("pfad_dat"));
    pfad_dat->setText(QStringLiteral("pfad_dat"));
    pfad_dat->setBounds(124, 8, 110, 22);
    pfad_dat->setVisible(false);

    Memo2 = new TMemo(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setBounds(240, 8, 180, 80);
    Memo2->setVisible(false);

    MemoUpdate = new TMemo(this);
    MemoUpdate->setObjectName(QStringLiteral("MemoUpdate"));
    MemoUpdate->setBounds(426, 8, 180, 80);
    MemoUpdate->setVisible(false);

    Panel3 = new TPanel(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setBounds(612, 8, 110, 22);
    Panel3->setVisible(false);

    // The labels are constructed on Panel3, not on the form, so Panel3 has to be created first.
    Label1 = new TLabel(Panel3);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setCaption(QStringLiteral("Pontix"));

    Label2 = new TLabel(Panel3);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setCaption(QStringLiteral("Pontix"));

    Label4 = new TLabel(Panel3);
    Label4->setObjectName(QStringLiteral("Label4"));

    Panel11 = new TPanel(this);
    Panel11->setObjectName(QStringLiteral("Panel11"));
    Panel11->setBounds(728, 8, 110, 22);

    ProgressBar1 = new TProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setBounds(844, 8, 150, 17);

    zaehler = new TEdit(this);
    zaehler->setObjectName(QStringLiteral("zaehler"));
    zaehler->setText(QStringLiteral("00000"));
    zaehler->setBounds(1000, 8, 110, 22);
    zaehler->setVisible(false);

    Timer1 = new TTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);
    Timer1->setEnabled(false);

    Timer2 = new TTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(1000);
    Timer2->setEnabled(false);

    // Timer3 and Timer4 are not switched off here, unlike the other four, which wait until
    // something enables them.
    Timer3 = new TTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(1000);

    Timer4 = new TTimer(this);
    Timer4->setObjectName(QStringLiteral("Timer4"));
    Timer4->setInterval(1000);

    Timer5 = new TTimer(this);
    Timer5->setObjectName(QStringLiteral("Timer5"));
    Timer5->setInterval(1000);
    Timer5->setEnabled(false);

    Timer6 = new TTimer(this);
    Timer6->setObjectName(QStringLiteral("Timer6"));
    Timer6->setInterval(2000);
    Timer6->setEnabled(false);

    // The lambdas keep a bare this pointer, so they must not outlive the form.
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    Timer2->OnTimer = [this](TObject* s) { Timer2Timer(s); };
    Timer3->OnTimer = [this](TObject* s) { Timer3Timer(s); };
    Timer4->OnTimer = [this](TObject* s) { Timer4Timer(s); };
    Timer5->OnTimer = [this](TObject* s) { Timer5Timer(s); };
    Timer6->OnTimer = [this](TObject* s) { Timer6Timer(s); };
    build_start_window();

    // Shown last, so the window first appears with build_start_window() already done.
    Show();
}





