#pragma once
// The project book: the user's own list of projects with its .prb export
// and import and the take-over into the project header forms.
#include "Folders.h"
#include "Forms.h"

#include "ProjectBookFile.h"

class TButton;
class TDBEdit;
class TDBGrid;
class TDBMemo;
class TDBNavigator;
class TLabel;
class TOpenDialog;
class TSaveDialog;
class TSpeedButton;

class Tadresse : public TForm {
public:
    Tadresse();

    TSpeedButton* SpeedButton1;   // export
    TSpeedButton* SpeedButton2;   // import
    TLabel* Label6;
    TDBEdit* DBEdit1;
    TLabel* Label1;
    TDBEdit* DBEdit2;
    TLabel* Label2;
    TDBEdit* DBEdit3;
    TLabel* Label3;
    TDBMemo* DBMemo3;
    TLabel* Label5;
    TDBMemo* DBMemo1;
    TLabel* Label4;
    TDBMemo* DBMemo2;
    TDBMemo* DBMemo4;
    TDBMemo* DBMemo5;
    TDBMemo* DBMemo6;
    TDBGrid* DBGrid1;
    TDBNavigator* DBNavigator1;
    TButton* Button2;   // backup, never visible
    TButton* Button1;   // "Ins Projekt übernehmen"; Tag names the header form
    TSaveDialog* SaveDialog1;
    TOpenDialog* OpenDialog1;

    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void SpeedButton1Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void DBEdit1KeyPress(TObject* Sender, QChar& Key);

    // The book's backup file "Individuelle Daten/projektbuch.prb": read from
    // the user's copy, else the one shipped with the program; written to the
    // user's data folder.
    static QString backup_path(UserFileAccess access = UserFileAccess::Read);
    // The entries in the order of the sorted statement.
    std::vector<ProjectBookEntry> entries();
    // Replaces the whole book in one transaction: either all of it or nothing.
    void replace_book(const std::vector<ProjectBookEntry>& book);

private:
    // The import works on the user's own copy of the book's database: it is
    // made from the shipped one when it is missing.
    void ensure_user_book_copy();
    void open_sorted();
    void write_file(const QString& path);
};

extern FormRef<Tadresse> adresse;
