/*
 * Passes the file name straight to the engine's layout reader.
 */
#include "app/GameReader.h"

#include "engine/layout/LayoutReader.h"

engine::Node* GameReader::getNodeFile(const std::string& file) { return engine::LayoutReader::createNode(file); }
