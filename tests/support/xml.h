#pragma once
// Whether a data file the program wrote is a well-formed XML document by a
// strict reader (Qt's stream reader checks the encoding and every character
// and reference against what XML allows; pugixml, the program's own
// reader, is lenient about both).

#include <gtest/gtest.h>

#include <string>

::testing::AssertionResult PoprawnyXml(const std::string& dokument);
