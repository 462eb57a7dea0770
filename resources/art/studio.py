"""The photo studio: a scene is a height field with a material at every point, shot from above under one light.

Lengths are pixels of the finished picture, x to the right and y down. Masks and fields hold SCALE samples a pixel.
"""

from dataclasses import dataclass

import numpy as np
from PIL import Image
from scipy import ndimage

SCALE = 4
LIGHT = np.array([-0.36, -0.54, 0.76], np.float32)  # Towards the soft box: above, behind and to the left.
GAMMA = 2.2


def rgb(colour):
    """'#rrggbb', or three numbers from 0 to 1, as an array."""
    if isinstance(colour, str):
        colour = [byte / 255 for byte in bytes.fromhex(colour[1:])]
    return np.array(colour, np.float32)


def linear(colour):
    return rgb(colour) ** GAMMA


def mix(first, second, share):
    return rgb(first) * (1 - share) + rgb(second) * share


def ramp(field, start, end):
    """Rises smoothly from 0 at `start` to 1 at `end`."""
    share = np.clip((field - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def inside(distance):
    """The mask of a shape, from the signed distance to its outline (negative within)."""
    return np.clip(0.5 - distance * SCALE, 0, 1)


def round_over(distance, radius):
    """The profile of an edge rounded like a quarter circle: 0 on the outline, `radius` on the flat."""
    return np.sqrt(np.maximum(radius**2 - np.clip(distance + radius, 0, radius) ** 2, 0))


def chamfer(distance, width):
    return np.clip(-distance, 0, width)


def blur(field, radius):
    return ndimage.gaussian_filter(field, np.multiply(radius, SCALE), mode="nearest", truncate=3)


@dataclass(frozen=True)
class Material:
    colour: object
    gloss: float = 0.3
    metal: float = 0.0


CHROME = Material("#f4f6fa", gloss=1.0, metal=1.0)
ALUMINIUM = Material("#e6e7e9", gloss=0.4, metal=1.0)
BRASS = Material("#f2cf86", gloss=0.6, metal=1.0)
BAKELITE = Material("#161619", gloss=0.9)
ANODISED = Material("#17181a", gloss=0.3)
KEYCAP = Material("#36383d", gloss=0.45)
VOID = Material("#050506", gloss=0.0)


class Scene:
    """Where nothing is built the picture is transparent but for the shadows that fall there."""

    def __init__(self, width, height):
        self.size = (width, height)
        self.y, self.x = (np.mgrid[: height * SCALE, : width * SCALE].astype(np.float32) + 0.5) / SCALE
        self.height, self.cover, self.gloss, self.metal = (np.zeros_like(self.x) for _ in range(4))
        self.albedo, self.emission = (np.zeros((*self.x.shape, 3), np.float32) for _ in range(2))
        self.halo = None

    def radius(self, x, y):
        return np.hypot(self.x - x, self.y - y)

    def bearing(self, x, y):
        """Radians clockwise from twelve o'clock."""
        return np.arctan2(self.x - x, y - self.y)

    def turned(self, x, y, degrees):
        """Coordinates (across, along) about a point, `along` pointing `degrees` clockwise from twelve o'clock."""
        sine, cosine = np.sin(np.radians(degrees)), np.cos(np.radians(degrees))
        return (self.x - x) * cosine + (self.y - y) * sine, (self.x - x) * sine - (self.y - y) * cosine

    def box(self, left, top, right, bottom, corner=0.0):
        """The signed distance to a rounded rectangle."""
        return box_distance(
            self.x - (left + right) / 2, self.y - (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2, corner
        )

    def noise(self, grain, seed):
        """Noise of unit deviation; a grain of (y, x) makes streaks."""
        field = blur(np.random.RandomState(seed).standard_normal(self.x.shape).astype(np.float32), grain)
        return field / field.std()

    def build(self, distance, material, height, tone=1.0):
        """Puts a part in the place of whatever was within its outline."""
        mask = inside(distance)
        self.coat(mask, material, tone)
        self.height += (height - self.height) * mask
        self.emission *= 1 - mask[..., None]

    def coat(self, mask, material, tone=1.0):
        """Changes the material and leaves the shape. `tone` is a field that lightens or darkens the colour."""
        colour = linear(material.colour) * np.asarray(tone, np.float32)[..., None]
        self.albedo += (colour - self.albedo) * mask[..., None]
        self.gloss += (material.gloss - self.gloss) * mask
        self.metal += (material.metal - self.metal) * mask
        self.cover = np.maximum(self.cover, mask)

    def shine(self, strength, colour):
        self.emission += strength[..., None] * linear(colour)

    def glow(self, strength, colour):
        """Light in the air around a lamp: it veils both the parts and what lies behind the picture."""
        self.halo = (np.clip(strength, 0, 1) * self._clear_of_border(1.5), rgb(colour))

    def photograph(self, opaque=False):
        normal = self._normals()
        sun, sky = self._sunlight(), self._skylight()
        colour = np.clip(self._shade(normal, sun, sky), 0, 1) ** (1 / GAMMA) * self.cover[..., None]
        shadow = (1 - sky * (0.36 + 0.64 * sun)) * 0.92 * self._clear_of_border(2.5)
        alpha = self.cover + (1 - self.cover) * shadow
        if self.halo:
            veil, tint = self.halo
            colour += (tint - colour) * veil[..., None]
            alpha += (1 - alpha) * veil
        picture = self._develop(colour, alpha)
        return picture.convert("RGB") if opaque else picture

    def _develop(self, premultiplied, alpha):
        width, height = self.size
        pixels = np.dstack([premultiplied, alpha]).reshape(height, SCALE, width, SCALE, 4).mean(axis=(1, 3))
        pixels[..., :3] /= np.maximum(pixels[..., 3:], 1e-3)
        return Image.fromarray(np.round(np.clip(pixels, 0, 1) * 255).astype(np.uint8), "RGBA")

    def _clear_of_border(self, margin):
        """Fades to nothing at the picture's border, so that no shadow or halo ends in a visible edge."""
        return ramp(-self.box(0, 0, *self.size), 0, margin)

    def _normals(self):
        slope_y, slope_x = np.gradient(blur(self.height, 0.14), 1 / SCALE)
        normal = np.dstack([-slope_x, -slope_y, np.ones_like(slope_x)])
        return normal / np.linalg.norm(normal, axis=2, keepdims=True)

    def _sunlight(self):
        """How much of the soft box each point sees. Far occluders are blurred more, which widens the penumbra."""
        level = np.hypot(*LIGHT[:2])
        hidden = np.zeros_like(self.height)
        for reach in (0.5, 1, 1.5, 2.25, 3, 4, 5, 6.5, 8):
            offset = np.round(-LIGHT[1::-1] / level * reach * SCALE)
            occluder = ndimage.shift(blur(self.height, 0.3 * reach), offset, order=0, mode="nearest")
            rise = (occluder - self.height) / reach
            hidden = np.maximum(hidden, ramp(rise, 0.35, 1.5 * LIGHT[2] / level))
        return 1 - blur(hidden, 0.25)

    def _skylight(self):
        """Ambient occlusion: a point that lies below its surroundings sees less of the room."""
        depth = sum(np.clip((blur(self.height, reach) - self.height) / reach, 0, 1.5) for reach in (0.8, 2.5))
        return 1 / (1 + 0.45 * depth)

    def _shade(self, normal, sun, sky):
        mirrored = 2 * normal[..., 2:] * normal - np.array([0, 0, 1], np.float32)
        towards_light = mirrored @ LIGHT
        soft_box = np.exp((towards_light - 1) * (14 + 10 * self.gloss)) * sun
        # A white card opposite the light draws the thin second highlight that makes an edge look round.
        card = np.exp((mirrored @ np.array([0.62, 0.76, 0.2], np.float32) - 1) * 7)
        # A strip light along the same side as the soft box runs a highlight down the straight edges that face it.
        strip = np.exp(-(((mirrored[..., 2] - 0.5) / 0.22) ** 2)) * ramp(towards_light, 0.45, 0.9) * sun
        horizon = np.exp(-(((mirrored[..., 2] - 0.25) / 0.3) ** 2))
        room = ramp(towards_light, 0.1 + 0.35 * self.gloss, 1.05) * (0.45 + 0.55 * sun)

        diffuse = 0.36 * sky * (0.5 + 0.5 * normal[..., 2]) + 0.64 * sun * np.maximum(normal @ LIGHT, 0) / LIGHT[2]
        sheen = self.gloss * (0.75 * soft_box + 0.22 * strip + 0.004 * room + 0.12 * card) * sky
        reflection = (0.05 + 0.75 * room + 1.3 * soft_box + 0.55 * card + 0.16 * horizon) * sky
        body = diffuse + (reflection - diffuse) * self.metal
        return self.albedo * body[..., None] + (sheen * (1 - self.metal))[..., None] + self.emission


def box_distance(across, along, half_width, half_length, corner):
    beyond_x, beyond_y = np.abs(across) - half_width + corner, np.abs(along) - half_length + corner
    outside = np.hypot(np.maximum(beyond_x, 0), np.maximum(beyond_y, 0))
    return outside + np.minimum(np.maximum(beyond_x, beyond_y), 0) - corner


def filmstrip(frames):
    """Stacks pictures of one size, the first on top."""
    return Image.fromarray(np.vstack([np.asarray(frame) for frame in frames]), "RGBA")
