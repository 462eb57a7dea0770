// The circuits of the tone stacks. In each, `bass`, `mid` and `treble` are the resistances of the pots' lower legs.

#include "diraru/dynamics/tone_stack.h"

namespace {
// The part of the pot's resistance that the taper leaves over, as a fraction; callers multiply it
// by the full resistance.
double logPot(float position, float curvature = 10) { return 1.0 - logTaper(position, curvature); }

// These pots stop short of an end of their travel.
double bassPot(float position) { return 1 - std::max<double>(logTaper(position, 10), 0.01); }
// Linear, and capped so that a 22e3 pot reaches at most 21978.
double midPot(float position) { return std::min(position, 0.999f); }
// Position 0 is treated as 0.01 and 1 as 0.99, before any taper is applied.
float offTheEnds(float position) { return std::clamp(position, 0.01f, 0.99f); }

// Guitar

ToneResponse americanClean(ToneControls pots) {
    // Resistances count in units of 10e3 here, so 25 stands for the 250e3 of americanTube and mid
    // runs from 0 to 1. The coefficients are scaled to match, and plain ohms cannot be put in
    // without rescaling them.
    const double bass = 25 * bassPot(pots.bass), mid = pots.mid, treble = 25 * logPot(pots.treble);
    // The coefficients run from the constant term upwards in powers of s. The leading 0 means that
    // nothing passes at 0 Hz.
    const TonePolynomial numerator = {
        0,
        -1.253191489e11 * mid - 2.127659574e8 * treble - 8.531914894e10 * bass,
        -1.094680851e7 * mid - 3.127659574e6 * treble - 8.446808511e6 * bass - 4.01e7 * mid * bass,
        -3500 * mid * bass - 1000 * treble * bass,
    };
    // The constant terms of this denominator and the whole numerator are negative. The common sign
    // cancels in the ratio, so flipping it in only one of them would invert the output. The last
    // coefficient has bass in each of its terms, as does the numerator's, so a bass of 0 would
    // lower the order by one.
    const TonePolynomial denominator = {
        -8.510638294e13 - 8.51063829e11 * mid - 8.51063829e11 * treble - 8.51063829e11 * bass,
        -1.732595744e12 - 1.426451063e11 * mid - 1.732595744e10 * treble - 1.026451064e11 * bass -
            1.24893617e9 * mid * treble - 3.99999999e8 * mid * bass + 2.127659572e6 * treble * treble -
            8.489361701e8 * treble * bass,
        -1.197893617e8 - 1.214470213e7 * mid - 1.197893617e6 * treble - 5.620247021e8 * bass -
            46914.89361 * mid * treble - 4.56488e7 * mid * bass + 43161.70212 * treble * treble -
            5.538114894e6 * treble * bass + 3127.659574 * mid * treble * treble - 3.99e5 * mid * treble * bass +
            2127.659574 * treble * treble * bass,
        -38300 * bass - 3883 * mid * bass - 383 * treble * bass - 15 * mid * treble * bass +
            13.8 * treble * treble * bass + mid * treble * treble * bass,
    };
    return {4, numerator, denominator};
}

ToneResponse britishCrunch(ToneControls pots) {
    // The bass taper is held at 0.01 or more, so bass is at most 990e3. Treble is linear and has
    // no stop: a control at 0 gives exactly 0.
    const double bass = 1e6 * bassPot(pots.bass), mid = 22e3 * midPot(pots.mid), treble = 220e3 * pots.treble;
    // Terms in bass * mid and mid * mid come in pairs with the same factor and opposite signs, so
    // together they are -k * mid * (bass - mid). With bass 500e3 and mid 11e3, the pair in the
    // third coefficient adds about -1.125e25. The two factors must be changed together. With mid
    // and treble both 0, the last coefficient is 0, and the response falls off towards the top.
    const TonePolynomial numerator = {
        0,
        -2.0915e27 - 9.506818182e22 * bass - 9.4e22 * mid - 1.068181818e21 * treble,
        -1.47862e23 - 6.721e18 * bass - 5.1183e19 * mid - 1.551e18 * treble - 2.0915e15 * bass * mid +
            2.0915e15 * mid * mid,
        -2.877622e15 * mid - 3.75342e14 * treble - 1.30801e11 * bass * mid - 1.7061e10 * bass * treble +
            1.30801e11 * mid * mid + 1.7061e10 * mid * treble,
    };
    // The last coefficients set the response at the very top. With bass and mid at 0 and treble at
    // 220e3, they are about -8.26e19 above and -8.65e19 below, a ratio of 0.95.
    const TonePolynomial denominator = {
        -4.454545455e30 - 8.26446281e24 * bass - 8.26446281e24 * treble,
        -9.060747727e27 - 1.079981405e23 * bass - 9.8e22 * mid - 1.688450413e22 * treble - 1.818181818e17 * bass * mid -
            1.797520661e17 * bass * treble + 1.818181818e17 * mid * mid - 1.818181818e17 * mid * treble,
        -2.080903e24 - 7.837385e19 * bass + 1.654025e19 * mid - 3.861e18 * treble - 2.238759091e15 * bass * mid -
            1.441409091e14 * bass * treble + 2.238759091e15 * mid * mid + 4.014090909e13 * mid * treble +
            4.118181818e12 * treble * treble,
        -8.63161486e19 - 3.9234613e15 * bass + 8.788835e14 * mid - 1.669558e14 * treble - 1.383899e11 * bass * mid -
            7.5889e9 * bass * treble + 1.383899e11 * mid * mid + 3.4749e9 * mid * treble + 7.546e8 * treble * treble,
    };
    return {1, numerator, denominator};
}

ToneResponse britishClassic(ToneControls pots) {
    // Again in units where the full resistance is 25. A bass control at 0 is treated as 0.001,
    // while treble has no such stop.
    const double bass = 25 * logPot(std::max(pots.bass, 0.001f)), treble = 25 * logPot(pots.treble);
    // A second-order circuit with three coefficients instead of four, and positive signs
    // throughout its leading terms. The constant is not 0, so it passes 0 Hz: with bass and treble
    // at 0 the ratio there is 2050 / 33280, about 0.06. At a bass of 25 the terms in bass alone
    // cancel in the last coefficient, leaving only those with treble.
    const TonePolynomial numerator = {
        2050 + 2500 * bass - 100 * bass * bass,
        0.204795 + 0.45475 * bass + 0.0836568 * treble - 0.01819 * bass * bass - 0.00324 * bass * treble,
        2.04795e-5 * bass - 8.1918e-7 * bass * bass + 8.36568e-6 * bass * treble - 3.24e-7 * bass * bass * treble,
    };
    // Each term of the last coefficient contains bass, here and in the numerator, so a bass of 0
    // would leave a first-order response.
    const TonePolynomial denominator = {
        33280 + 1600 * bass + 330.34 * treble - 112 * bass * bass + 13 * bass * treble - bass * bass * treble,
        2.31282 + 3.517 * bass + 0.02163375 * treble - 0.139984 * bass * bass + 0.0331015 * bass * treble -
            0.000891918 * treble * treble - 0.0013171 * bass * bass * treble - 3.51e-5 * bass * treble * treble +
            2.7e-6 * bass * bass * treble * treble,
        0.000231282 * bass - 8.9856e-6 * bass * bass + 2.163375e-6 * bass * treble - 8.38782e-8 * bass * bass * treble -
            8.91918e-8 * bass * treble * treble + 3.4614e-9 * bass * bass * treble * treble,
    };
    return {1.6f, numerator, denominator};
}

ToneResponse modernHigain(ToneControls pots) {
    // The same pots as britishCrunch, but with 25e3 in place of 22e3 for mid.
    const double bass = 1e6 * bassPot(pots.bass), mid = 25e3 * midPot(pots.mid), treble = 220e3 * pots.treble;
    // The paired terms in bass and mid follow the same rule as in britishCrunch: equal factors,
    // opposite signs.
    const TonePolynomial numerator = {
        0,
        -5.909574468e26 - 2.363829787e22 * bass - 2.340425532e22 * mid - 2.340425532e20 * treble,
        -8.635e22 - 3.454e18 * bass - 3.0195e19 * mid - 1.034e18 * treble - 1.111e15 * bass * mid +
            1.111e15 * mid * mid,
        -3.450975e15 * mid - 6.07475e14 * treble - 1.38039e11 * bass * mid - 2.4299e10 * bass * treble +
            1.38039e11 * mid * mid + 2.4299e10 * mid * treble,
    };
    // With bass and mid at 0 and treble at 220e3, the last coefficients are about -1.336e20 above
    // and -1.385e20 below, a ratio of 0.97 at the very top.
    const TonePolynomial denominator = {
        -5.22042322e29 - 9.631777159e23 * bass - 9.631777159e23 * treble,
        -3.015432141e27 - 2.811149842e22 * bass - 2.453598914e22 * mid - 5.593617021e21 * treble -
            4.526935265e16 * bass * mid - 4.481665912e16 * bass * treble + 4.526935265e16 * mid * mid -
            4.526935265e16 * mid * treble,
        -1.661442955e24 - 5.705307021e19 * bass + 2.02624383e19 * mid - 3.090248936e18 * treble -
            1.218474468e15 * bass * mid - 1.054191489e14 * bass * treble + 1.218474468e15 * mid * mid +
            4.539787234e13 * mid * treble + 2.587234043e12 * treble * treble,
        -1.381307675e20 - 5.5252307e15 * bass + 1.8070782e15 * mid - 2.671775e14 * treble - 1.487261e11 * bass * mid -
            1.06871e10 * bass * treble + 1.487261e11 * mid * mid + 6.3621e9 * mid * treble + 1.2075e9 * treble * treble,
    };
    return {1, numerator, denominator};
}

ToneResponse americanHigain(ToneControls pots) {
    // Pot for pot the same as modernHigain, so equal controls give equal resistances in both.
    const double bass = 1e6 * bassPot(pots.bass), mid = 25e3 * midPot(pots.mid), treble = 220e3 * pots.treble;
    // The last coefficient equals that of modernHigain term by term, and so does the
    // denominator's. The two circuits therefore meet at the very top of the spectrum and differ
    // only through their lower powers.
    const TonePolynomial numerator = {
        0,
        -8.906751337e26 - 3.562700535e22 * bass - 3.455882353e22 * mid - 1.068181818e21 * treble,
        -1.84475e23 - 7.379e18 * bass - 2.476485294e19 * mid - 2.209e18 * treble - 7.837941176e14 * bass * mid +
            7.837941176e14 * mid * mid,
        -3.450975e15 * mid - 6.07475e14 * treble - 1.38039e11 * bass * mid - 2.4299e10 * bass * treble +
            1.38039e11 * mid * mid + 2.4299e10 * mid * treble,
    };
    const TonePolynomial denominator = {
        -1.646815751e30 - 3.038405445e24 * bass - 3.038405445e24 * treble,
        -4.638307389e27 - 4.2541456e22 * bass - 3.622994652e22 * mid - 8.533920758e21 * treble -
            6.684491979e16 * bass * mid - 6.477880408e16 * bass * treble + 6.684491979e16 * mid * mid -
            6.684491979e16 * mid * treble,
        -1.629876461e24 - 4.510331043e19 * bass + 9.960690374e18 * mid - 2.888994385e18 * treble -
            8.648826203e14 * bass * mid - 7.669759358e13 * bass * treble + 8.648826203e14 * mid * mid +
            2.534197861e13 * mid * treble + 5.527272727e12 * treble * treble,
        -1.381307675e20 - 5.5252307e15 * bass + 1.8070782e15 * mid - 2.671775e14 * treble - 1.487261e11 * bass * mid -
            1.06871e10 * bass * treble + 1.487261e11 * mid * mid + 6.3621e9 * mid * treble + 1.2075e9 * treble * treble,
    };
    return {1, numerator, denominator};
}

// Bass

ToneResponse classic(ToneControls pots) {
    // Both pots take a curvature of 1000 instead of the default 10, and both are kept off the ends
    // of their travel. There is no mid pot in this circuit: the mid control has no effect.
    const double bass = 1e6 * logPot(offTheEnds(pots.bass), 1000), treble = 1e6 * logPot(offTheEnds(pots.treble), 1000);
    // The only fourth-order circuit here, with five coefficients, and one that passes 0 Hz. There
    // the ratio depends on bass alone: about 0.017 with a bass of 0, and 0.74 with 1e6.
    const TonePolynomial numerator = {
        2.2e11 + 1e7 * bass,
        1.150036e9 + 930.6 * treble + 22310.6 * bass + 0.0423 * treble * bass - 0.0147 * bass * bass,
        2.62636e5 + 5.3017692 * treble + 17.535724 * bass - 4.8598e-7 * treble * treble + 9.922922e-5 * treble * bass -
            1.5172e-5 * bass * bass,
        0.0012343892 * treble + 0.00262636 * bass - 4.8598e-10 * treble * treble + 8.13839028e-8 * treble * bass -
            2.62636e-9 * bass * bass - 2.646382e-14 * treble * treble * bass - 7.02744e-14 * treble * bass * bass,
        1.2343892e-11 * treble * bass - 4.8598e-18 * treble * treble * bass - 1.2343892e-17 * treble * bass * bass,
    };
    // Each term of the last coefficient contains bass, so at 0 the order would drop. At 1e6 the
    // two terms in bass alone would cancel, 7.484092 against 7.484092.
    const TonePolynomial denominator = {
        1.259588e13 + 1.198e6 * bass,
        1.74669396e10 + 53280.5724 * treble + 1.9634458e5 * bass - 0.16393 * bass * bass,
        6.7901088e6 + 38.20421132 * treble + 220.6660964 * bass - 2.782429892e-5 * treble * treble +
            0.0005688103936 * treble * bass - 0.000190148 * bass * bass,
        748.4092 + 0.00542062092 * treble + 0.0746632788 * bass - 5.42062092e-9 * treble * treble +
            3.994625523e-7 * treble * bass - 6.7927596e-8 * bass * bass,
        7.484092e-6 * bass + 5.42062092e-11 * treble * bass - 7.484092e-12 * bass * bass -
            5.42062092e-17 * treble * treble * bass - 5.42062092e-17 * treble * bass * bass,
    };
    return {10.5, numerator, denominator};
}

ToneResponse modernTube(ToneControls pots) {
    // Bass passes through two limits: its position stays within 0.01 to 0.99, and then its taper
    // is held at 0.01 or more. Mid has only its upper stop.
    const double bass = 1e6 * bassPot(offTheEnds(pots.bass)), mid = 22e3 * midPot(pots.mid);
    // Tapered and kept off the ends, unlike the linear treble pot of britishTube.
    const double treble = 220e3 * logPot(offTheEnds(pots.treble));
    // Keeps the pairing of the bass and mid terms, including the one with treble: 4.2394e10
    // appears once with bass and once, with the sign reversed, with mid.
    const TonePolynomial numerator = {
        0,
        -1.403486333e27 - 6.379483333e22 * bass - 2.258726899e20 * treble - 6.586826347e22 * mid,
        -9.037681314e22 - 4.108036961e18 * bass - 1.772513347e18 * treble - 7.076978443e19 * mid -
            3.106808383e15 * bass * mid + 3.106808383e15 * mid * mid,
        -9.32668e14 * treble - 3.434948e15 * mid - 4.2394e10 * bass * treble - 1.56134e11 * bass * mid +
            4.2394e10 * treble * mid + 1.56134e11 * mid * mid,
    };
    const TonePolynomial denominator = {
        -1.410085591e30 - 2.61611427e24 * bass - 2.61611427e24 * treble,
        -1.269653343e28 - 8.474668322e22 * bass - 2.364730044e22 * treble - 6.86711683e22 * mid -
            1.225204796e17 * bass * treble - 1.274047649e17 * bass * mid - 1.274047649e17 * treble * mid +
            1.274047649e17 * mid * mid,
        -6.179464108e24 - 2.627738511e20 * bass - 1.176767786e19 * treble + 1.76048114e20 * mid -
            4.998637303e14 * bass * treble - 3.610319289e15 * bass * mid + 3.628254427e14 * treble * mid +
            3.610319289e15 * mid * mid,
        -2.096523924e20 - 9.5296542e15 * bass - 4.055172e14 * treble + 5.689189e15 * mid - 1.84326e10 * bass * treble -
            1.745666e11 * bass * mid + 1.8326e9 * treble * treble + 1.53966e10 * treble * mid + 1.745666e11 * mid * mid,
    };
    return {4.1f, numerator, denominator};
}

ToneResponse britishTube(ToneControls pots) {
    // The same pots as britishCrunch.
    const double bass = 1e6 * bassPot(pots.bass), mid = 22e3 * midPot(pots.mid), treble = 220e3 * pots.treble;
    // The first two coefficients equal those of britishCrunch, as does the constant of the
    // denominator, so the two circuits agree towards 0 Hz. They part in the higher powers.
    const TonePolynomial numerator = {
        0,
        -2.0915e27 - 9.506818182e22 * bass - 9.4e22 * mid - 1.068181818e21 * treble,
        -1.71644e23 - 7.802e18 * bass - 5.1183e19 * mid - 2.632e18 * treble - 2.0915e15 * bass * mid +
            2.0915e15 * mid * mid,
        -3.139224e15 * mid - 6.36944e14 * treble - 1.42692e11 * bass * mid - 2.8952e10 * bass * treble +
            1.42692e11 * mid * mid + 2.8952e10 * mid * treble,
    };
    const TonePolynomial denominator = {
        -4.454545455e30 - 8.26446281e24 * bass - 8.26446281e24 * treble,
        -1.356874773e28 - 1.163617769e23 * bass - 9.8e22 * mid - 2.52481405e22 * treble - 1.818181818e17 * bass * mid -
            1.797520661e17 * bass * treble + 1.818181818e17 * mid * mid - 1.818181818e17 * mid * treble,
        -3.4004981e24 - 1.274815682e20 * bass + 6.208025e19 * mid - 6.301718182e18 * treble -
            2.330759091e15 * bass * mid - 2.3405e14 * bass * treble + 2.330759091e15 * mid * mid +
            1.321409091e14 * mid * treble + 6.209090909e12 * treble * treble,
        -1.442086712e20 - 6.5549396e15 * bass + 3.136782e15 * mid - 2.789336e14 * treble - 1.553708e11 * bass * mid -
            1.26788e10 * bass * treble + 1.553708e11 * mid * mid + 9.0708e9 * mid * treble + 1.2606e9 * treble * treble,
    };
    return {1.76f, numerator, denominator};
}

ToneResponse americanTube(ToneControls pots) {
    // Resistances are in full units here. The product of bass and treble has a factor of 1e11 in
    // the last numerator coefficient, against 1000 in americanClean: two units of 10e3 give 1e8,
    // and a common factor of 1e16 is divided out there.
    const double bass = 250e3 * logPot(offTheEnds(pots.bass)), mid = 10e3 * pots.mid;
    const double treble = 250e3 * logPot(offTheEnds(pots.treble));
    const TonePolynomial numerator = {
        0,
        -4.276595745e22 * bass - 2.127659574e20 * treble - 6.276595745e22 * mid,
        -8.446808511e18 * bass - 3.127659574e18 * treble - 1.094680851e19 * mid - 2.01e15 * bass * mid,
        -1e11 * bass * treble - 3.5e11 * bass * mid,
    };
    // The constant grows with the sum of the three resistances, each with the same factor. In the
    // last coefficient bass is common to all terms, as in the numerator, so it cancels at the very
    // top: with mid at 0 and treble at 250e3 the ratio is about 0.64 for any bass above 0.
    const TonePolynomial denominator = {
        -4.255319149e29 - 4.255319149e23 * bass - 4.255319149e23 * treble - 4.255319149e23 * mid,
        -8.693617021e27 - 5.145957447e22 * bass - 8.693617021e21 * treble - 7.145957447e22 * mid -
            4.234042553e16 * bass * treble - 2e16 * bass * mid - 6.234042553e16 * treble * mid,
        -1.197893617e24 - 2.860247021e20 * bass - 1.197893617e18 * treble - 1.214470213e19 * mid -
            2.778114894e14 * bass * treble - 2.28888e15 * bass * mid + 4.316170213e12 * treble * treble -
            4.691489362e12 * treble * mid,
        -3.83e16 * bass - 3.83e10 * bass * treble - 3.883e11 * bass * mid + 1.38e5 * bass * treble * treble -
            1.5e5 * bass * treble * mid,
    };
    return {4.79f, numerator, denominator};
}

// The position in this table is the number of the "Type" choice, so 3 must stay modernHigain to
// match "Modern Higain". Insert or reorder entries in both places together, or presets will pick
// another circuit.
constexpr ToneModel kGuitarModels[] = {americanClean, britishCrunch, britishClassic, modernHigain, americanHigain};
// Follows the order of the bass types in the same way: 0 is classic and 3 is americanTube.
constexpr ToneModel kBassModels[] = {classic, modernTube, britishTube, americanTube};
}  // namespace

// The table has static storage, so it is there for as long as a stack may refer to it.
CGuitarToneStack::CGuitarToneStack() : CToneStack(kGuitarModels) {}

CBassToneStack::CBassToneStack() : CToneStack(kBassModels) {}
