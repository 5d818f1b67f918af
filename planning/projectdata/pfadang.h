#pragma once
// The project working path: the folder in which projects are opened and
// saved by default, kept in "Data/pfad.qxr". Label3 holds the path in force.
#include "Forms.h"

#include <QString>

class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListBox;
class TMemo;
class TPanel;

class Tpfadang : public TForm {
public:
    Tpfadang();

    TLabel* Label1;               // "Aktueller Projektpfad"
    TLabel* Label3;               // the working path in force
    TLabel* Label6;               // heading of the folder choice
    TEdit* DirectoryListBox1;     // the folder chosen, read-only
    TButton* SelectFolderButton;  // chooses the folder through the folder dialog
    TLabel* Label7;               // "Dateien"; the current project's file name after saving
    TListBox* FileListBox1;       // the files of the chosen folder, several may be marked
    TLabel* Label4;               // "Dateianzeige"
    TComboBox* FilterComboBox1;   // which files the list shows
    TPanel* Panel2;               // right-hand panel with the options
    TLabel* Label10;              // "Optionen"
    TLabel* Label5;               // "Arbeitspfad speichern"
    TButton* Button1;             // "&Speichern"
    TLabel* Label8;               // confirmation, hidden until saved
    TMemo* Memo1;                 // hidden write buffer

    void FormActivate(TObject* Sender);
    void FormResize(TObject* Sender);
    void Button1Click(TObject* Sender);
    void DirectoryListBox1Change(TObject* Sender);
    void SelectFolderButtonClick(TObject* Sender);
    void FilterComboBox1Change(TObject* Sender);

    static QString working_path_file();

private:
    void list_files();
    QStringList filterMasks_;   // per entry of the filter box, its masks joined by ';'
};

extern FormRef<Tpfadang> pfadang;
