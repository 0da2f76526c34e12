#pragma once
#include <QRandomGenerator>
#include <vector>

// Randomness for the exam draws. The program seeds it from the clock; tests hand in a
// fixed sequence.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number in 0 .. bound-1 (bound > 0).
    virtual int bounded(int bound) = 0;
};

class SystemRandom final : public RandomSource {
public:
    explicit SystemRandom(quint32 seed) : m_gen(seed) {}
    int bounded(int bound) override { return int(m_gen.bounded(quint32(bound))); }

private:
    QRandomGenerator m_gen;
};

// Returns the given values in turn (each taken modulo the bound), then starts over.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<int> values) : m_values(std::move(values)) {}
    int bounded(int bound) override
    {
        if (m_values.empty() || bound <= 0)
            return 0;
        const int v = m_values[m_next++ % m_values.size()];
        return ((v % bound) + bound) % bound;
    }

private:
    std::vector<int> m_values;
    size_t m_next = 0;
};
