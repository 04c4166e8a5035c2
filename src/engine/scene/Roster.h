#pragma once

#include <cstddef>
#include <vector>

/// Those who want a call each frame, in the order they joined. Members may join and leave during a walk; newcomers
/// wait for the next one. Joining and leaving take constant time.
template <class T>
class Roster {
public:
    /// A member's place. The member keeps it, and must leave before it is destroyed.
    class Seat {
        friend Roster;
        size_t mIndex = NOWHERE;
    };

    void Join(T& member, Seat& seat) {
        if (seat.mIndex != NOWHERE)
            return;
        if (mVacancies > mEntries.size() / 2)
            CloseRanks();
        seat.mIndex = mEntries.size();
        mEntries.push_back({&member, &seat});
    }

    void Leave(Seat& seat) {
        if (seat.mIndex == NOWHERE)
            return;
        mEntries[seat.mIndex] = {};
        seat.mIndex = NOWHERE;
        ++mVacancies;
    }

    template <class Visit>
    void ForEach(Visit visit) {
        CloseRanks();
        ++mWalks;
        for (size_t i = 0, count = mEntries.size(); i < count; ++i)
            if (T* member = mEntries[i].member)
                visit(*member);
        --mWalks;
    }

    size_t Size() const { return mEntries.size() - mVacancies; }

private:
    static constexpr size_t NOWHERE = ~size_t{0};

    struct Entry {
        T* member = nullptr;
        Seat* seat = nullptr;
    };

    void CloseRanks() {
        if (mVacancies == 0 || mWalks > 0)
            return;
        std::erase_if(mEntries, [](const Entry& entry) { return !entry.member; });
        for (size_t i = 0; i < mEntries.size(); ++i)
            mEntries[i].seat->mIndex = i;
        mVacancies = 0;
    }

    std::vector<Entry> mEntries;
    size_t mVacancies = 0;
    int mWalks = 0;
};
