/*
 * Splits the faults of a check into fresh, known and mended ones by matching whole lines of text
 * against a list, so a fault whose wording or path changes counts as fresh.
 */
#include "world/KnownFaults.h"

#include <algorithm>
#include <fstream>
#include <sstream>

KnownFaults KnownFaults::Listed() {
    std::ifstream file(KNOWN_FAULTS_FILE);
    if (!file)
        throw std::runtime_error("the list of known faults cannot be read");
    std::stringstream text;
    text << file.rdbuf();
    return KnownFaults(text.str());
}

KnownFaults::KnownFaults(const std::string& text) {
    std::istringstream lines(text);
    // A '#' counts only as the first character: a line with a space before it is listed as a
    // fault.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && !line.starts_with('#'))
            mListed.push_back(line);
    // Sort looks faults up by binary search, which needs this order.
    std::ranges::sort(mListed);
}

KnownFaults::Sorted KnownFaults::Sort(const Faults& found, bool isWhole) const {
    Sorted sorted;
    for (const std::string& fault : found)
        (std::ranges::binary_search(mListed, fault) ? sorted.known : sorted.fresh).push_back(fault);
    if (isWhole)
        for (const std::string& fault : mListed)
            if (std::ranges::count(found, fault) == 0)
                sorted.mended.push_back(fault);
    return sorted;
}
