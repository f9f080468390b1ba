/*
 * Sorts manifests, skeleton figures and pictures into page groups through fixed tables. The
 * manifest lookup gives back a name it doesn't list, while the other two give an empty string that
 * tells the caller to fall back. In make_pages.cpp a picture's own entry wins, then its figure's,
 * then its manifest's group. Keys must match exactly: pictures with their extension, figures
 * without one.
 */
#include "tools/atlas/PageGroups.h"

#include <map>
#include <set>

namespace pages {

std::string pageGroupOf(const std::string& manifestStem) {
    static const std::set<std::string> shell = {"shell", "layout_fixes", "layout_titles", "particles"};
    static const std::string skeletons = "skeletons_";
    std::string stem = manifestStem;
    // Searching back from position 0 matches only at the start. The prefix comes off before the
    // set is consulted, so "skeletons_airen" gives "airen" and "skeletons_shell" gives "shell".
    if (stem.rfind(skeletons, 0) == 0) {
        stem = stem.substr(skeletons.size());
    }
    return shell.count(stem) ? "shell" : stem;
}

std::string figureGroupOf(const std::string& figure) {
    static const std::map<std::string, std::string> groups = {
        {"zhuangshi_xing", "shell"},        {"zhuangshi_xin", "shell"},         {"jiejing_yinghuochong1", "shell"},
        {"jiejing_yinghuochong2", "shell"}, {"jiejing_yinghuochong3", "shell"}, {"jvqingka02", "shell"},
    };
    auto it = groups.find(figure);
    return it == groups.end() ? "" : it->second;
}

std::string pictureGroupOf(const std::string& picture) {
    static const std::map<std::string, std::string> groups = {
        {"yijia_airen.png", "airen"},
        {"guang1_danvwu.png", "danvwu"},
        {"guang2_danvwu.png", "danvwu"},
        {"guang3_danvwu.png", "danvwu"},
        {"guang4_danvwu.png", "danvwu"},
        {"touming.png", "qiesongzi"},
        // The story card and the popups' layout ("alert.csb") are every house's: their pictures go
        // with the shell.
        {"juqingka_card.png", "shell"},
        {"juqingka_story0.png", "shell"},
        {"juqingka_story1.png", "shell"},
        {"juqingka_story2.png", "shell"},
        {"juqingka_story3.png", "shell"},
        {"_baoxiang.png", "shell"},
        {"baoxiangguangmang.png", "shell"},
        {"baoxiangkong.png", "shell"},
        {"biaopan_zhinanzhen.png", "shell"},
        {"daojushuoming.png", "shell"},
        {"daojutishi.png", "shell"},
        {"duihuakuang.png", "shell"},
        {"duihuakuang_migong.png", "shell"},
        {"hometishi.png", "shell"},
        {"kaibaoxiang.png", "shell"},
        {"pingguo_daojushuoming.png", "shell"},
        {"tishi_fruit2_migong.png", "shell"},
        {"tishi_fruit_migong.png", "shell"},
        {"tishi_leida_migong.png", "shell"},
        {"tishi_zhinanzhen_migong.png", "shell"},
        {"zhen_zhinanzhen.png", "shell"},
        {"zhinanzhen.png", "shell"},
    };
    // For a manifest's picture an empty result is harmless, but readHandMade stops the build on
    // one unless the whole table lists the picture.
    auto it = groups.find(picture);
    return it == groups.end() ? "" : it->second;
}

}  // namespace pages
