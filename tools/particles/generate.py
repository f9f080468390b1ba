#!/usr/bin/env python3
"""Writes every stand-in particle effect of the asset pack (assets/particles/*.plist) from the
tables below, and the manifest of the particle pictures that are plain shapes
(assets/manifests/particles.txt). The pictures drawn by code (dressup_spark.png, bigstar.png)
come from tools/pictures/shell_pack.py; shuibowen.png is in assets/manifests/shell.txt. Run from the repository root
after a change and commit what it writes.

An effect is a list of (key, value) pairs over the common ones below; values that are Python
ints are written as integers, others as reals.
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

PARTICLE_COMMON = [
    ("emitterType", 0.0), ("gravityx", 0.0), ("radialAcceleration", 0.0), ("radialAccelVariance", 0.0),
    ("tangentialAcceleration", 0.0), ("tangentialAccelVariance", 0.0), ("sourcePositionx", 0.0),
    ("sourcePositiony", 0.0), ("maxRadius", 0.0), ("maxRadiusVariance", 0.0), ("minRadius", 0.0),
    ("minRadiusVariance", 0.0), ("rotatePerSecond", 0.0), ("rotatePerSecondVariance", 0.0),
    ("startColorVarianceRed", 0.0), ("startColorVarianceAlpha", 0.0), ("finishColorVarianceRed", 0.0),
    ("finishColorVarianceGreen", 0.0), ("finishColorVarianceBlue", 0.0), ("finishColorVarianceAlpha", 0.0),
    ("rotationStart", 0.0), ("rotationEndVariance", 0.0), ("blendFuncSource", 770), ("blendFuncDestination", 1),
    ("yCoordFlipped", 1), ("positionType", 0),
]


def burst(r, g, b):
    """A short puff of stars that ends by itself."""
    return [
        ("maxParticles", 40.0), ("duration", 0.3), ("particleLifespan", 0.8), ("particleLifespanVariance", 0.2),
        ("angle", 90.0), ("angleVariance", 180.0), ("speed", 180.0), ("speedVariance", 60.0), ("gravityy", -120.0),
        ("sourcePositionVariancex", 10.0), ("sourcePositionVariancey", 10.0), ("startParticleSize", 28.0),
        ("startParticleSizeVariance", 7.0), ("finishParticleSize", 6.0), ("finishParticleSizeVariance", 0.0),
        ("startColorRed", r), ("startColorGreen", g), ("startColorBlue", b), ("startColorAlpha", 1.0),
        ("startColorVarianceGreen", 0.1), ("startColorVarianceBlue", 0.1), ("finishColorRed", r),
        ("finishColorGreen", g), ("finishColorBlue", b), ("finishColorAlpha", 0.0),
        ("rotationStartVariance", 90.0), ("rotationEnd", 180.0),
    ]


def trail(r, g, b):
    """An endless soft stream that follows its node."""
    return [
        ("maxParticles", 60.0), ("duration", -1.0), ("particleLifespan", 0.6), ("particleLifespanVariance", 0.1),
        ("angle", 90.0), ("angleVariance", 180.0), ("speed", 20.0), ("speedVariance", 10.0), ("gravityy", 0.0),
        ("sourcePositionVariancex", 4.0), ("sourcePositionVariancey", 4.0), ("startParticleSize", 22.0),
        ("startParticleSizeVariance", 5.5), ("finishParticleSize", 4.0), ("finishParticleSizeVariance", 0.0),
        ("startColorRed", r), ("startColorGreen", g), ("startColorBlue", b), ("startColorAlpha", 1.0),
        ("startColorVarianceGreen", 0.1), ("startColorVarianceBlue", 0.1), ("finishColorRed", r),
        ("finishColorGreen", g), ("finishColorBlue", b), ("finishColorAlpha", 0.0),
        ("rotationStartVariance", 90.0), ("rotationEnd", 180.0),
    ]


# A burst of coloured sparkles where a garment lands.
DRESSUP_SPARKLES = [
    ("maxParticles", 60.0), ("duration", 0.3), ("particleLifespan", 0.8), ("particleLifespanVariance", 0.3),
    ("angle", 90.0), ("angleVariance", 180.0), ("speed", 220.0), ("speedVariance", 80.0), ("gravityy", -260.0),
    ("sourcePositionVariancex", 20.0), ("sourcePositionVariancey", 20.0), ("startParticleSize", 28.0),
    ("startParticleSizeVariance", 10.0), ("finishParticleSize", 6.0), ("finishParticleSizeVariance", 0.0),
    ("startColorRed", 1.0), ("startColorGreen", 0.6), ("startColorBlue", 0.9), ("startColorAlpha", 1.0),
    ("startColorVarianceGreen", 0.4), ("startColorVarianceBlue", 0.1), ("finishColorRed", 1.0),
    ("finishColorGreen", 1.0), ("finishColorBlue", 0.6), ("finishColorAlpha", 0.0),
    ("rotationStartVariance", 90.0), ("rotationEnd", 180.0),
]

# Big stars that spread in a ring around a tapped thing.
BIG_STARS = [
    ("maxParticles", 24.0), ("duration", 0.2), ("particleLifespan", 0.9), ("particleLifespanVariance", 0.2),
    ("angle", 90.0), ("angleVariance", 180.0), ("speed", 260.0), ("speedVariance", 30.0), ("gravityy", 0.0),
    ("sourcePositionVariancex", 0.0), ("sourcePositionVariancey", 0.0), ("startParticleSize", 48.0),
    ("startParticleSizeVariance", 12.0), ("finishParticleSize", 10.0), ("finishParticleSizeVariance", 0.0),
    ("startColorRed", 1.0), ("startColorGreen", 0.9), ("startColorBlue", 0.3), ("startColorAlpha", 1.0),
    ("startColorVarianceGreen", 0.1), ("startColorVarianceBlue", 0.2), ("finishColorRed", 1.0),
    ("finishColorGreen", 1.0), ("finishColorBlue", 1.0), ("finishColorAlpha", 0.0),
    ("rotationStartVariance", 45.0), ("rotationEnd", 360.0),
]

# A ring of water widening under the tap hand, once.
RIPPLE = [
    ("maxParticles", 16.0), ("duration", 0.1), ("particleLifespan", 0.6), ("particleLifespanVariance", 0.0),
    ("angle", 0.0), ("angleVariance", 180.0), ("speed", 90.0), ("speedVariance", 0.0), ("gravityy", 0.0),
    ("startParticleSize", 24.0),
    ("startParticleSizeVariance", 4.0), ("finishParticleSize", 8.0), ("startColorRed", 0.6),
    ("startColorGreen", 0.85), ("startColorBlue", 1.0), ("startColorAlpha", 0.9), ("finishColorRed", 0.8),
    ("finishColorGreen", 0.95), ("finishColorBlue", 1.0), ("finishColorAlpha", 0.0),
]

# Stars bursting out of the next button when it is pressed.
NEXT_BURST = [
    ("maxParticles", 30.0), ("duration", 0.2), ("particleLifespan", 0.8), ("particleLifespanVariance", 0.2),
    ("angle", 90.0), ("angleVariance", 180.0), ("speed", 300.0), ("speedVariance", 60.0), ("gravityy", -200.0),
    ("startParticleSize", 40.0), ("startParticleSizeVariance", 10.0), ("finishParticleSize", 8.0),
    ("startColorRed", 0.5), ("startColorGreen", 1.0), ("startColorBlue", 0.5), ("startColorAlpha", 1.0),
    ("finishColorRed", 1.0), ("finishColorGreen", 1.0), ("finishColorBlue", 0.6), ("finishColorAlpha", 0.0),
    ("rotationStartVariance", 45.0), ("rotationEnd", 270.0),
]

# A short twinkle around the next button when it comes back.
BUTTON_SPARKLE = [
    ("maxParticles", 20.0), ("duration", 0.5), ("particleLifespan", 0.7), ("particleLifespanVariance", 0.2),
    ("angle", 90.0), ("angleVariance", 180.0), ("speed", 90.0), ("speedVariance", 30.0), ("gravityy", 0.0),
    ("sourcePositionVariancex", 30.0), ("sourcePositionVariancey", 30.0), ("startParticleSize", 24.0),
    ("startParticleSizeVariance", 8.0), ("finishParticleSize", 4.0), ("startColorRed", 1.0),
    ("startColorGreen", 0.95), ("startColorBlue", 0.5), ("startColorAlpha", 1.0), ("finishColorRed", 1.0),
    ("finishColorGreen", 1.0), ("finishColorBlue", 1.0), ("finishColorAlpha", 0.0),
]

# name: (fields, picture)
EFFECTS = {
    "dressup": (DRESSUP_SPARKLES, "dressup_spark.png"),
    "bigstar_android": (BIG_STARS, "bigstar.png"),
    "shuibowen": (RIPPLE, "shuibowen.png"),
    "next": (NEXT_BURST, "bigstar.png"),
    "button": (BUTTON_SPARKLE, "dressup_spark.png"),
    "enter": (burst(1.0, 0.85, 0.3), "particle_star.png"),
    "correct01": (burst(1.0, 0.95, 0.4), "particle_star.png"),
    "tuowei": (trail(1.0, 0.6, 0.8), "particle_dot.png"),
}

# Particle pictures that are plain shapes (no words: the shape is the picture): name, size, shape, colour.
PICTURES = [
    ("particle_star.png", "32x32", "star", "white"),
    ("particle_dot.png", "24x24", "circle", "white"),
]


def particle_plist(name, fields, texture):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
             '<plist version="1.0">', "<dict>", "  <key>configName</key><string>%s</string>" % name]
    for key, value in PARTICLE_COMMON + fields:
        tag = "integer" if isinstance(value, int) else "real"
        lines.append("  <key>%s</key><%s>%s</%s>" % (key, tag, value, tag))
    lines += ["  <key>textureFileName</key><string>%s</string>" % texture, "</dict>", "</plist>", ""]
    return "\n".join(lines)


def main():
    for name, (fields, texture) in EFFECTS.items():
        with open(os.path.join(ROOT, "assets", "particles", name + ".plist"), "w") as out:
            out.write(particle_plist(name, fields, texture))
    with open(os.path.join(ROOT, "assets", "manifests", "particles.txt"), "w") as out:
        out.write("# Particle pictures; written by tools/particles/generate.py\n# NAME WxH SHAPE COLOUR [LABEL]\n")
        for picture in PICTURES:
            out.write(" ".join(picture) + "\n")
    print(f"{len(EFFECTS)} effects")


if __name__ == "__main__":
    main()
