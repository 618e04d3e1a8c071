#pragma once
// [GROUPS]: Program Manager groups and items, one short conversation per command.
#include <string>

#include "install/reader_context.h"

namespace install {

void GroupKey(ReaderContext &cx);

bool ProgmanExecute(const ReaderContext &cx, const std::string &command);
// The group list holds the text, ignoring case.
bool ProgmanContains(const ReaderContext &cx, const std::string &text);

void AddGroup(ReaderContext &cx, const std::string &group);
bool RestoreGroup(ReaderContext &cx, const std::string &group);
void DeleteIcon(ReaderContext &cx, const std::string &group, const std::string &item);
void AddIcon(ReaderContext &cx, const std::string &group, std::string fields);

}  // namespace install
