"""The kinds of paint. A finish gives the relief of the surface and a tone that multiplies its colour."""

import numpy as np
from scipy.spatial import KDTree

from studio import blur, ramp


def powder_coat(scene, seed):
    return 0.034 * scene.noise(0.55, seed), 1 + 0.02 * scene.noise(7, seed + 1)


def metal_flake(scene, seed):
    flakes = scene.noise(0.3, seed)
    return 0.01 * scene.noise(1, seed + 1), 0.96 + 0.1 * flakes + 0.9 * ramp(flakes, 1.9, 3.2)


def hammertone(scene, seed):
    """Shallow dents, with the pigment gathered on the ridges between them."""
    dents = np.random.RandomState(seed).uniform((0, 0), scene.size, (4600, 2))
    from_dent = KDTree(dents).query(np.dstack([scene.x, scene.y]))[0].astype(np.float32)
    bowl = blur(np.minimum(from_dent, 3.6) ** 2, 0.4)
    return 0.02 * (bowl - bowl.mean()), 1.04 - 0.013 * bowl + 0.04 * scene.noise(0.3, seed)


def brushed(scene, seed):
    sweep = np.exp(-(((scene.x - 60 + 0.12 * scene.y) / 42) ** 2))
    return 0, (0.8 + 0.42 * sweep) * (1 + 0.065 * scene.noise((0.22, 12), seed))
