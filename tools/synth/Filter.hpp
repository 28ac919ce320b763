#pragma once

namespace synth {

// The three outputs of one filter step.
struct FilterOut {
    double low;
    double band;
    double high;
};

// A state-variable filter (trapezoidal form) that stays stable while its cutoff moves
// every sample: goo squelches and laser zaps are made of such sweeps.
class Filter {
public:
    // q around 0.7 is smooth; larger values ring at the cutoff.
    Filter(double cutoffHz, double q);
    void set(double cutoffHz, double q);
    FilterOut process(double in);
    // Shorthands for one output.
    double lowPass(double in) { return process(in).low; }
    double bandPass(double in) { return process(in).band; }
    double highPass(double in) { return process(in).high; }

private:
    double k_ = 1.0;
    double a1_ = 0.0;
    double a2_ = 0.0;
    double a3_ = 0.0;
    double g_ = 0.0;
    double ic1_ = 0.0;
    double ic2_ = 0.0;
};

}  // namespace synth
