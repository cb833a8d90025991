// Runs sqlite3 over a script and hands back its output rows, for the tests that check the
// statistics against figures sqlite3 computes from the Lahman files.
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace gs::test {

// Writes sql to workDir/name and runs sqlite3 on it with an in-memory database; each line
// it prints becomes a row of the fields between "|" separators. False with the reason when
// sqlite3 cannot be started or fails.
inline bool sqliteRows(const std::string& sql, const std::string& workDir, const std::string& name,
                       std::vector<std::vector<std::string>>& rows, std::string& why) {
    const std::string script = workDir + "/" + name;
    std::ofstream(script) << sql;
    FILE* pipe = ::popen(("sqlite3 -batch :memory: < '" + script + "'").c_str(), "r");
    if (pipe == nullptr) {
        why = "sqlite3 could not be started";
        return false;
    }
    char line[1024];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::vector<std::string> fields;
        std::stringstream in(std::string(line).substr(0, std::string(line).find('\n')));
        for (std::string part; std::getline(in, part, '|');)
            fields.push_back(part);
        rows.push_back(std::move(fields));
    }
    if (::pclose(pipe) != 0) {
        why = "sqlite3 failed (is it installed?)";
        return false;
    }
    return true;
}

}  // namespace gs::test
