// The table of pictures kept out of the pages, each with its reason: "NAME REASON...", one a line,
// '#' starting a comment.
#pragma once

#include <map>
#include <string>

namespace pages {

class WholePictures {
public:
    // False with "WHERE:LINE: reason" on a line without a reason or a name given twice.
    bool read(const std::string& text, const std::string& where, std::string& error);
    bool contains(const std::string& name) const { return _reasons.count(name) > 0; }
    const std::map<std::string, std::string>& reasons() const { return _reasons; }

private:
    std::map<std::string, std::string> _reasons;
};

}  // namespace pages
