#pragma once
// Connections and queries over SQLite files, with the names and habits the
// program was written against: a connection opens its file lazily, a query
// holds a snapshot of its rows with one shared cursor, and changes go
// straight through to the table by row id.
#include "Classes.h"
#include "DB.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <cstring>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class TADOQuery;

// A prepared write whose parameters are bound through it alone, so that it
// knows what each one holds: SQLite keeps a statement's bindings from one
// run to the next, and a parameter that holds the value already is not
// bound again. A text is bound from bytes kept here for as long as the
// parameter holds it. The connection owns it with the statement.
class TBoundStatement {
public:
    explicit TBoundStatement(sqlite3_stmt* stmt);
    TBoundStatement(const TBoundStatement&) = delete;
    TBoundStatement& operator=(const TBoundStatement&) = delete;

    sqlite3_stmt* handle() const { return stmt_; }
    // The parameter (1-based) holds the value as a table's field stores it:
    // NULL for an empty value, a number, an integer or a text.
    void bind(int index, const QVariant& value)
    {
        // What rows mostly hold again, told apart here; the rest is bound
        // (or found the same after all) by rebind.
        if (const Param* p = param(index)) {
            switch (variant_type_id(value)) {
            case QMetaType::Double: {
                // Most values of a row are numbers, and another row's differ:
                // bound here at once.
                quint64 bits;
                std::memcpy(&bits, value.constData(), sizeof bits);
                if (p->kind != Param::Double || p->bits != bits)
                    set_number(index, Param::Double, bits);
                return;
            }
            case QMetaType::UnknownType:
                if (p->kind == Param::Null)
                    return;
                break;
            case QMetaType::QString:
                if (p->kind == Param::Text) {
                    const QString& text = *static_cast<const QString*>(value.constData());
                    if (text.constData() == p->text.constData() && text.size() == p->text.size())
                        return;
                }
                break;
            default:
                break;
            }
        }
        rebind(index, value);
    }
    void bind_int64(int index, qint64 value);

private:
    struct Param {
        enum Kind : unsigned char { Unknown, Null, Double, Int64, Text };
        Kind kind = Unknown;
        quint64 bits = 0;   // the number's bits, or the integer
        QString text;
        QByteArray utf8;    // what the parameter points to while it holds text
    };
    Param* param(int index)
    {
        return index >= 1 && index <= int(params_.size()) ? &params_[std::size_t(index - 1)] : nullptr;
    }
    // Bound unless the parameter holds exactly these bits already.
    void bind_number(int index, Param::Kind kind, quint64 bits)
    {
        const Param* p = param(index);
        if (!p || p->kind != kind || p->bits != bits)
            set_number(index, kind, bits);
    }
    void set_number(int index, Param::Kind kind, quint64 bits);
    void rebind(int index, const QVariant& value);

    sqlite3_stmt* stmt_;
    std::vector<Param> params_;
};

class TADOConnection {
public:
    TADOConnection();
    ~TADOConnection();
    TADOConnection(const TADOConnection&) = delete;
    TADOConnection& operator=(const TADOConnection&) = delete;

    // A file name, or a connection string with "Data Source=<file>;"
    // (other keys such as Provider are accepted and ignored). A value may be
    // quoted with " or ' (a doubled quote inside stands for one), so that a
    // path may hold ";" and "=": a folder "x;Mode=Read" is a legal name.
    QString ConnectionString() const { return connectionString_; }
    void setConnectionString(const QString& text);
    // The connection string for a database file, its path quoted; with
    // readOnly also "Mode=Read".
    static QString connection_string_for(const QString& file, bool readOnly = false);
    QString DatabaseFile() const;
    // "Mode=Read" in the connection string opens the file read-only: every
    // statement that would write fails.
    // Also true after setReadOnly(true).
    bool ReadOnly() const;

    // Opening never creates a file: a missing or unreadable file raises an
    // EDatabaseError naming the path.
    bool Connected() const { return db_ != nullptr; }
    void setConnected(bool on);
    void Open();
    void Close();   // closes the queries that use the connection first

    bool LoginPrompt = false;
    // Opens the file for reading only: a viewer of a shared catalogue can
    // then never change it, and a write raises an EDatabaseError.
    void setReadOnly(bool on) { readOnly_ = on; }

    // One transaction around a batch of posts saves a disk sync per row.
    // A transaction undone (rolled back, or a commit the library undid on a
    // full disk) undoes it in the queries too: every query that wrote or
    // was opened inside it reads its rows again from the file, so no row
    // stays on screen that the file does not hold.
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    bool InTransaction() const { return transaction_; }

    // Runs statements that return no rows; returns the rows changed.
    int Execute(const QString& sql);

    // For the queries: the open handle (connecting first) and prepared
    // statements kept for reuse.
    sqlite3* handle();
    sqlite3_stmt* statement(const QString& sql);
    // A write statement, prepared once and kept apart from the statements
    // above, so that nothing but its own binder ever binds it.
    TBoundStatement* bound_statement(const QString& sql);
    [[noreturn]] void raise_error(const QString& what) const;

    // What a row added to a table reads back as, by column: whether the
    // stored value is the bound one (no default, no key, not generated, and
    // an affinity that keeps a value of the field's kind as it is), for
    // every column named; false when the table has triggers. The column
    // that is the table's row id (its value is the new row's id) counts as
    // stored too; its place in columns goes to rowidColumn (-1: none).
    bool inserts_store_as_bound(const QString& table, const std::vector<QString>& columns,
                                const std::vector<TFieldType>& types, int* rowidColumn);
    // Whether rows with these columns set may be added to the table several
    // in one statement, each ending as it would alone: a table with row ids
    // that SQLite hands out one above the largest (no AUTOINCREMENT, no
    // column named like the row id), no trigger, no conflict clause of its
    // own (a refused statement is undone whole), none of the columns the
    // row id itself. False when the shape cannot be read.
    // Given sequence, a table whose key is AUTOINCREMENT counts too (its
    // new row ids are one above the larger of its largest and the number
    // sqlite_sequence keeps for it); sequence gets the name that table is
    // kept under there, and stays empty for any other table.
    bool inserts_batchable(const QString& table, const std::vector<QString>& columns, QString* sequence = nullptr);
    // The open file's schema version (-1 when it cannot be read), and a
    // number of the open handle, new for every file opened.
    int schema_version();
    qint64 handle_id() const { return handleId_; }
    // What tells that a table's rows did not change: the file's data
    // version (moves with commits of other connections), and a count, over
    // every connection, of changes made otherwise than by the queries'
    // own writes (rollbacks, statements run as given, rows a trigger wrote).
    qint64 data_version();
    static qint64 unseen_changes() { return unseenChanges(); }
    // What tells that no row of the open file changed between two moments:
    // equal known stamps mean the same open file at the same schema, no
    // commit of another connection, and no row written through this one
    // (a write rolled back counts too). Connects first.
    struct ContentStamp {
        qint64 handle = 0;
        qint64 schema = -1;
        qint64 dataVersion = -1;
        qint64 changes = -1;
        bool known() const { return handle != 0 && schema >= 0 && dataVersion >= 0 && changes >= 0; }
        bool operator==(const ContentStamp&) const = default;
    };
    ContentStamp content_stamp();

private:
    friend class TADOQuery;
    // A pragma's number, -1 when it cannot be read.
    qint64 pragma_number(const QString& pragma);
    struct TableColumn {
        QString type;
        bool plain = false;   // no default, not part of the key, not hidden or generated
        bool rowid = false;   // the key that is the row id
    };
    struct TableShape {
        bool triggers = false;
        bool batchable = false;                // see inserts_batchable
        // As batchable, but for the key that is AUTOINCREMENT.
        bool autoincrement = false;
        QString name;                          // as the schema spells it
        QHash<QString, TableColumn> columns;   // by the lower-case name
    };
    // The table's shape at the current schema; nullptr when it cannot be read.
    const TableShape* table_shape(const QString& table);
    void attach(TADOQuery* q);
    void detach(TADOQuery* q);
    // A new statement on the open handle; raises on an error or an empty text.
    sqlite3_stmt* prepare(const QString& sql);

    QString connectionString_;
    bool readOnly_ = false;
    sqlite3* db_ = nullptr;
    bool transaction_ = false;
    // The last commit failed and the library rolled the transaction back.
    bool commitRolledBack_ = false;
    QHash<QString, sqlite3_stmt*> statements_;
    QHash<QString, std::shared_ptr<TBoundStatement>> boundStatements_;
    void finalize_statements(QHash<QString, sqlite3_stmt*>& statements,
                             QHash<QString, std::shared_ptr<TBoundStatement>>& bound);
    std::vector<TADOQuery*> queries_;
    // The end of a transaction for the queries; rolledBack: its writes are gone.
    void transaction_ended(bool rolledBack);
    QHash<QString, TableShape> shapes_;   // by the lower-case table name
    int shapesSchema_ = -1;               // the schema version they were read at
    QString openFile_;                    // the absolute path of the open file
    qint64 handleId_ = 0;

    struct Parked {
        QString file;
        bool readOnly;
        sqlite3* db;
        QHash<QString, sqlite3_stmt*> statements;
        QHash<QString, std::shared_ptr<TBoundStatement>> boundStatements;
        QHash<QString, TableShape> shapes;
        int shapesSchema;
        qint64 handleId;
    };
    static qint64& unseenChanges();
    static void count_unseen_change(void*);
    static std::vector<TADOConnection*>& live();
    static std::vector<Parked>& parked();
};

class TParameter {
public:
    QString Name;
    QVariant Value;   // null (invalid) binds as NULL
    void setValue(const QVariant& v) { Value = v; }
};

class TParameters {
public:
    explicit TParameters(TADOQuery* owner) : owner_(owner) {}
    TParameter& ParamByName(const QString& name);   // raises "Parameter 'x' not found"
    TParameter* FindParam(const QString& name);
    int Count();
    TParameter& Items(int i);

private:
    friend class TADOQuery;
    void refresh(const QStringList& names);
    TADOQuery* owner_;
    std::vector<std::unique_ptr<TParameter>> items_;
};

class TADOQuery : public TDataSet {
public:
    TADOQuery();
    explicit TADOQuery(TADOConnection* connection);
    ~TADOQuery() override;

    TADOConnection* Connection() const { return connection_; }
    void setConnection(TADOConnection* connection);

    // The statement, line by line (Clear/Add, or setSQL). A changed text is
    // read at the next Open; an open query whose text changed reopens.
    TStringList SQL;
    void setSQL(const QString& text);
    QString SQLText() const { return SQL.Text(); }

    TParameters Parameters{this};

    // Runs a statement that returns no rows; returns the rows changed.
    int ExecSQL();
    int RowsAffected() const { return rowsAffected_; }

    // The table the rows come from; empty for a query that cannot be written.
    QString TableName() const { return table_; }

    // A posted new row is read back from the table (for its defaults, key
    // and stored form) unless the table stores every field as it is bound;
    // then the row is kept as written. Tests compare both ways.
    bool reads_back_inserts() const { return alwaysReadBack_ || !inserts_kept(); }
    void set_read_back_inserts(bool always) { alwaysReadBack_ = always; }

protected:
    Snapshot load_snapshot() override;
    void write_update(const Row& row, const ModifiedFields& modified) override;
    Row write_insert(Row& row, const ModifiedFields& modified) override;
    void write_inserts(Row* rows, std::size_t count, const ModifiedFields& modified, std::size_t& written) override;
    void write_delete(const Row& row) override;
    void delete_row(qint64 rowid);
    bool write_delete_all(const std::vector<std::unique_ptr<Row>>& rows) override;
    bool backend_can_modify() const override { return !table_.isEmpty(); }
    bool keep_rows(std::vector<std::unique_ptr<Row>>& rows) override;
    void after_close() override;
    bool needs_reopen() const override;

private:
    void forget_table_statements();
    // Notes a write or an opening inside a transaction of the connection.
    void note_transaction_use();
    // The rows again as the file holds them, the cursor kept where it can be.
    void read_again_after_rollback();
    bool usedInTransaction_ = false;
    friend class TParameters;
    friend class TADOConnection;
    void sync_parameters();
    void bind_parameters(sqlite3_stmt* stmt);
    TADOConnection& connection();
    Row read_row(qint64 rowid);
    // What reading the statement's columns found the last time, kept for a
    // query opened again and again on an unchanged file.
    struct LoadShape {
        QString sql;
        qint64 handle = 0;
        int schema = -1;
        QString statementText;
        QString table;
        QString projection;
        std::vector<TFieldType> types;
        std::vector<QString> origins;
        std::vector<QString> names;
        // Whether the table keeps new rows as bound, once asked: the answer
        // depends only on the table's schema and the fields.
        bool plainKnown = false;
        bool plainInserts = false;
        int rowidField = -1;
        // The whole table, every field a column of it with a declared kind,
        // in row id order: the rows read are the table's rows.
        bool wholeTable = false;
        // Whether rows written change the table only as the dataset sees
        // (see mirror_before_write); -1 until asked.
        int writesSeen = -1;
    };
    mutable LoadShape loadShape_;   // mutable: inserts_kept() records its answer here
    void fill_row(sqlite3_stmt* stmt, Row& row);

    TADOConnection* connection_ = nullptr;
    QString paramText_;          // the SQL text the parameters were taken from
    QString loadedText_;         // the SQL text of the open snapshot
    QString table_;              // table written through, when single-table
    QString projection_;         // the selected columns, to re-read a row
    std::vector<QString> origin_;   // table column of each field ("" = computed)
    // The prepared writes, by kind and changed columns: a table filled row
    // by row writes the same columns again and again. The statements belong
    // to the connection and live as long as its file handle; they are kept
    // while the query is closed and used again only when the query opens
    // with the same statement on the same handle and schema (the load shape
    // is known), and dropped otherwise.
    struct WriteStatement {
        char kind;
        ModifiedFields modified;
        std::vector<int> cols;
        TBoundStatement* stmt;
        int rows = 1;   // of an insert
        // Whether its rows can be added several a statement, as known while
        // the statement that reads the largest row id was not prepared
        // again (a changed schema prepares it again): the statement and
        // how often it was prepared again then (-1: not asked yet).
        sqlite3_stmt* batchAskedBy = nullptr;
        int batchAskedAt = -1;
        bool batchable = false;
        QString sequence = QString();   // the table's name in sqlite_sequence, if AUTOINCREMENT
        // The inserts of 16 and of 4 such rows, by place in writeStatements_.
        std::size_t many[2] = {std::size_t(-1), std::size_t(-1)};
    };
    std::vector<WriteStatement> writeStatements_;
    std::size_t lastWrite_ = 0;   // the one used last (checked before use)
    // What a query gone knew of its statement, for a new query of the same
    // statement on the same handle (a writer that makes its query for each
    // run): its load shape and write statements, used only while the handle
    // they were made on is the connection's (handle numbers are never used
    // again, so the statements are alive then).
    struct KnownShape {
        LoadShape shape;
        std::vector<WriteStatement> writes;
    };
    static std::vector<KnownShape>& known_shapes();
    void keep_known_shape();
    bool take_known_shape(const QString& sql, qint64 handle, int schema);
    WriteStatement& write_statement(char kind, const ModifiedFields& modified, int rows = 1);
    bool kept_as_written(Row& row, qint64 rowid) const;
    // A row just added under this row id, as write_insert returns it.
    Row stored_insert(Row& row, qint64 rowid);
    sqlite3_stmt* lastRowidStatement_ = nullptr;   // the largest row id
    sqlite3_stmt* sequenceStatement_ = nullptr;    // a table's number in sqlite_sequence
    // Whether the dataset's rows are the table's rows as a read gives them:
    // a whole table read (wholeTable), and since then rows added or deleted
    // through the dataset only (each as a read gives it), nothing else
    // changed. Checked by what changes the table would show.
    struct TableMirror {
        bool valid = false;
        qint64 handle = 0;
        int schema = -1;
        qint64 dataVersion = -1;
        qint64 writes = -1;    // the table's count of writes, after the last one here
        qint64 unseen = -1;
        QString sql;           // the statement read
    };
    TableMirror mirror_;
    // A closed dataset's rows while they are the table's, for the next Open
    // of the same statement.
    std::vector<std::unique_ptr<Row>> keptRows_;
    TableMirror keptMirror_;
    bool mirror_holds(const TableMirror& m, TADOConnection& conn, int schema);
    void drop_kept_rows();
    // Around a write through the dataset: the mirror holds on only where
    // nothing but this write changed rows.
    void mirror_before_write();
    // After a statement of this query that changed the table: counts it
    // for the table; changes it made elsewhere (triggers, foreign keys)
    // count as unseen. changedBefore: the connection's total before it.
    void wrote(qint64 changedBefore);
    // The rows written are in the dataset as a read gives them: the mirror
    // takes this query's writes so far.
    void mirror_after_write();
    // A write statement failed: what it left is not known.
    static void write_failed();
    // Writes through the program's queries, by table (lower-case name):
    // another query writing the table shows here.
    static qint64& table_writes(const QString& table);
    qint64* tableWrites_ = nullptr;
    sqlite3_stmt* readStatement_ = nullptr;
    sqlite3_stmt* deleteStatement_ = nullptr;
    sqlite3_stmt* deleteRangeStatement_ = nullptr;
    sqlite3_stmt* spanStatement_ = nullptr;        // the table's span of row ids
    sqlite3_stmt* deleteAllStatement_ = nullptr;
    bool inserts_kept() const;
    mutable bool plainInserts_ = false;
    mutable bool plainKnown_ = false;
    mutable int rowidField_ = -1;   // the field that holds the row id, when kept as written
    bool alwaysReadBack_ = false;
    std::vector<TFieldType> types_;
    int rowsAffected_ = 0;
};
