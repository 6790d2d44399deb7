#pragma once

/// An area of the home base and a slot in it, both counted from 1.
struct HomePlace {
    /// Where a building job or a plant's output belongs.
    static HomePlace OfJob(int jobId);
    static HomePlace OfPosition(int buildPosition);

    bool IsBuilt() const;
    bool operator==(const HomePlace&) const = default;

    int area = 0;
    int slot = 0;
};
