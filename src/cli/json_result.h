// `ritora calc --json`: a file's results as one JSON object on one line.
#pragma once

#include "cli/member_run.h"

#include <string>

namespace ritora::cli {

// {"file", "page", "verdicts": [{"name", "text", "colour"}], "stopped", "cells": [{"name",
// "text"}, with "checked" for a check box and "index" for a radio group]}: the page caption (null for an
// unknown kind), the verdicts of a calculation that ran to its end, the message that stopped it (or null) and
// the page's cells as they stand. A file that was not read has no verdicts and no cells.
std::string jsonLine(const std::string& file, MemberRun* run, bool opened, const std::string& stopped);

} // namespace ritora::cli
