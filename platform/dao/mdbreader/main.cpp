// plexa-mdb-reader: reads an Access (Jet 3 or Jet 4) file through libmdb for the database
// layer, which runs it as a child process so that a damaged file can at worst end this
// process, never the program. It writes lines of tab-separated fields (a backslash escapes a
// backslash, tab, line feed or carriage return; "\N" alone is an empty value):
//
//   plexa-mdb-reader tables FILE              T <name>            one line a user table
//   plexa-mdb-reader table FILE NAME MODE     C <name> <type> <size>   one line a column
//                                             I <name> <primary> <unique> <ignore nulls> {<column> <descending>}
//                                             then, by MODE: "none" nothing, "count" N <rows>,
//                                             "all" R <value>... one line a row
//
// and ends with E, or with X <the cause> (exit status 1) when the file cannot be read.

#include "AccessFile.h"

#include <cstdio>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <unistd.h>

namespace {

// libmdb prints warnings and dumps on the standard output of its own accord; the lines for the
// caller go to a stream of their own, and the standard output to nowhere.
std::FILE* g_out = stdout;

void takeTheOutputFromLibmdb()
{
    const int protocol = dup(STDOUT_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (protocol < 0 || nowhere < 0)
        return;
    std::fflush(g_out);
    dup2(nowhere, STDOUT_FILENO);
    close(nowhere);
    if (std::FILE* stream = fdopen(protocol, "w"))
        g_out = stream;
}

void put(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), g_out);
}

void field(const std::string& text)
{
    std::string out;
    out.reserve(text.size() + 1);
    out += '\t';
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        default: out += c;
        }
    }
    put(out);
}

int fault(const std::string& cause)
{
    put("X");
    field(cause);
    put("\n");
    std::fflush(g_out);
    return 1;
}

int run(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "tables" && argc == 3) {
        mdbreader::AccessFile file(argv[2]);
        for (const std::string& name : file.UserTables()) {
            put("T");
            field(name);
            put("\n");
        }
        put("E\n");
        return 0;
    }
    if (command != "table" || argc != 5)
        return fault("usage: plexa-mdb-reader tables FILE | table FILE NAME none|count|all");
    const std::string mode = argv[4];
    mdbreader::AccessFile file(argv[2]);
    std::unique_ptr<mdbreader::AccessTable> table = file.OpenTable(argv[3]);
    for (const mdbreader::Column& column : table->Columns()) {
        put("C");
        field(column.name);
        field(std::to_string(column.type));
        field(std::to_string(column.size));
        put("\n");
    }
    for (const mdbreader::Index& index : table->Indexes()) {
        put("I");
        field(index.name);
        field(index.primary ? "1" : "0");
        field(index.unique ? "1" : "0");
        field(index.ignoreNulls ? "1" : "0");
        for (const mdbreader::IndexKey& key : index.keys) {
            field(key.column);
            field(key.descending ? "1" : "0");
        }
        put("\n");
    }
    if (mode == "count" || mode == "all") {
        // The definition's row count is checked against the rows found, so that a table whose
        // pages are cut off or overwritten is reported instead of arriving short.
        const unsigned long declared = table->DeclaredRows();
        unsigned long rows = 0;
        std::vector<std::optional<std::string>> values;
        while (table->Next(values)) {
            if (++rows > declared)
                break;
            if (mode == "all") {
                put("R");
                for (const auto& value : values) {
                    if (value)
                        field(*value);
                    else
                        put("\t\\N");
                }
                put("\n");
            }
        }
        if (rows != declared)
            return fault("the table " + std::string(argv[3]) + " should hold " + std::to_string(declared)
                         + " rows, but " + (rows > declared ? "more" : std::to_string(rows))
                         + " were found");
        if (mode == "count") {
            put("N");
            field(std::to_string(rows));
            put("\n");
        }
    }
    put("E\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    takeTheOutputFromLibmdb();
    try {
        const int status = run(argc, argv);
        std::fflush(g_out);
        return status;
    } catch (const mdbreader::AccessFault& e) {
        return fault(e.what());
    } catch (const std::exception& e) {
        return fault(std::string("the reader failed: ") + e.what());
    }
}
