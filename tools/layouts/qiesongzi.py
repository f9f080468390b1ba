#!/usr/bin/env python3
"""Writes the slicing house's generated sources: its layout (assets/layouts/qiesongzi.csb), the
pictures of its five sliceable kinds as drawings (assets/svg/qiesongzi_KIND.svg) and their body
definitions (assets/bodies/*_qiesongzi.plist) from one outline each, so the physics polygon is the
drawn one, and its two particle effects (assets/particles/blade_sparkle.plist, firespread.plist).

Outlines are in picture pixels, origin at the lower-left corner, y up, convex, 3 to 8 points.
Run from anywhere; commit what it writes.
"""
import json
import math
import os

from csb import sprite

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SIZE = 128


def octagon(cx, cy, rx, ry, turn=math.pi / 8):
    return [(round(cx + rx * math.cos(turn + i * math.pi / 4), 1), round(cy + ry * math.sin(turn + i * math.pi / 4), 1))
            for i in range(8)]


CONE = [(64, 124), (92, 104), (104, 72), (96, 36), (64, 6), (32, 36), (24, 72), (36, 104)]
KINDS = {
    "niba_qiesongzi": octagon(64, 60, 60, 50),
    "songguo1_qiesongzi": CONE,
    "songguo2_qiesongzi": CONE,
    "songguo3_qiesongzi": CONE,
    "naozhong_qiesongzi": octagon(64, 58, 54, 54),
}


def svg_points(outline):
    return " ".join(f"{x},{SIZE - y}" for x, y in outline)


def cone_details(nuts):
    rows = []
    for y in (40, 62, 84):
        rows.append(f'<path d="M34 {y} Q64 {y + 14} 94 {y}" fill="none" stroke="#5a3518" stroke-width="4"/>')
    for i in range(nuts):
        x = 50 + 28 * i if nuts == 2 else 64
        rows.append(f'<ellipse cx="{x}" cy="104" rx="11" ry="14" fill="#f2d59b" stroke="#7a5122" stroke-width="3"/>')
    return "".join(rows)


def details(stem):
    if stem == "niba_qiesongzi":
        return ('<circle cx="44" cy="54" r="10" fill="#3f2a15"/><circle cx="82" cy="74" r="14" fill="#3f2a15"/>'
                '<circle cx="60" cy="88" r="6" fill="#3f2a15"/>')
    if stem == "naozhong_qiesongzi":
        return ('<circle cx="64" cy="70" r="38" fill="white" stroke="#7a1010" stroke-width="4"/>'
                '<path d="M64 70 L64 44 M64 70 L84 80" stroke="#222" stroke-width="6" stroke-linecap="round"/>'
                '<circle cx="28" cy="22" r="12" fill="#e0b020"/><circle cx="100" cy="22" r="12" fill="#e0b020"/>')
    return cone_details({"songguo1_qiesongzi": 0, "songguo2_qiesongzi": 1, "songguo3_qiesongzi": 2}[stem])


def write(path, text):
    with open(os.path.join(ROOT, path), "w") as f:
        f.write(text)


def drawing(stem, outline):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {SIZE} {SIZE}">'
            f'<polygon points="{svg_points(outline)}" fill="currentColor" stroke="#3b2410" stroke-width="4" '
            f'stroke-linejoin="round"/>{details(stem)}</svg>\n')


def body_plist(stem, outline):
    points = "".join(f"<string>{x},{y}</string>" for x, y in outline)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            '<plist version="1.0">\n<dict><key>bodies</key><dict>'
            f'<key>{stem}</key><dict><key>fixtures</key><array><dict><key>polygons</key><array>'
            f'<array>{points}</array></array></dict></array></dict></dict>'
            '<key>metadata</key><dict><key>format</key><integer>1</integer></dict></dict>\n</plist>\n')


def particle(name, keys):
    rows = "".join(f"  <key>{k}</key>{v}\n" for k, v in keys)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">\n'
            f'<plist version="1.0">\n<dict>\n  <key>configName</key><string>{name}</string>\n{rows}</dict>\n</plist>\n')


def real(v):
    return f"<real>{float(v)}</real>"


def particles():
    common = [("emitterType", real(0)), ("blendFuncSource", "<integer>770</integer>"),
              ("blendFuncDestination", "<integer>1</integer>"), ("positionType", "<integer>0</integer>")]
    sparkle = common + [("maxParticles", real(40)), ("duration", real(-1)), ("particleLifespan", real(0.35)),
                        ("particleLifespanVariance", real(0.15)), ("angle", real(90)), ("angleVariance", real(180)),
                        ("speed", real(60)), ("speedVariance", real(30)), ("gravityx", real(0)),
                        ("gravityy", real(-80)), ("sourcePositionVariancex", real(6)),
                        ("sourcePositionVariancey", real(6)), ("startParticleSize", real(18)),
                        ("startParticleSizeVariance", real(6)), ("finishParticleSize", real(2)),
                        ("startColorRed", real(1)), ("startColorGreen", real(0.95)), ("startColorBlue", real(0.6)),
                        ("startColorAlpha", real(1)), ("finishColorRed", real(1)), ("finishColorGreen", real(1)),
                        ("finishColorBlue", real(1)), ("finishColorAlpha", real(0)),
                        ("textureFileName", "<string>particle_star.png</string>")]
    fire = common + [("maxParticles", real(160)), ("duration", real(0.6)), ("particleLifespan", real(1.2)),
                     ("particleLifespanVariance", real(0.4)), ("angle", real(90)), ("angleVariance", real(180)),
                     ("speed", real(320)), ("speedVariance", real(120)), ("gravityx", real(0)),
                     ("gravityy", real(-200)), ("sourcePositionVariancex", real(20)),
                     ("sourcePositionVariancey", real(20)), ("startParticleSize", real(26)),
                     ("startParticleSizeVariance", real(10)), ("finishParticleSize", real(6)),
                     ("startColorRed", real(1)), ("startColorGreen", real(0.7)), ("startColorBlue", real(0.2)),
                     ("startColorAlpha", real(1)), ("finishColorRed", real(1)), ("finishColorGreen", real(0.95)),
                     ("finishColorBlue", real(0.5)), ("finishColorAlpha", real(0)),
                     ("textureFileName", "<string>particle_dot.png</string>")]
    write("assets/particles/blade_sparkle.plist", particle("blade_sparkle", sparkle))
    write("assets/particles/firespread.plist", particle("firespread", fire))


def digits(tens, ones, picture, x, y, gap):
    return [sprite(tens, picture, x - gap, y), sprite(ones, picture, x + gap, y)]


def layout():
    instructions = sprite("shuomingkuang", "shuomingkuang_qiesongzi.png", 512, 210, visible=False, children=[
        sprite("start_qiesongzi", "start_qiesongzi.png", 280, 40)])
    clock = sprite("daojishizhong", "daojishizhong_bg.png", 240, 700, visible=False, children=[
        sprite("daojishizhong_qiesongzi", "daojishizhong_icon.png", 34, 40)]
        + digits("shiweishu_daojishizhong", "geweishu_daojishizhong", "touming.png", 110, 40, 20))
    nuts = sprite("songzikuang", "songzikuang_bg.png", 914, 700, visible=False, children=[
        sprite("songzikuang_icon", "songzikuang_icon.png", 34, 40),
        sprite("shiweishu_daojishizhong", "touming.png", 90, 40),
        sprite("geweishu_daojishizhong", "shuzi0_daojishizhong.png", 130, 40)])
    dialog = sprite("duihuakuang", "duihuakuang_qiesongzi.png", 512, 384, visible=False, children=[
        sprite("songguo_duihuakuang", "songzikuang_icon.png", 130, 220, scale=2)]
        + digits("shiweishuzi", "geweishuzi", "shuzi0_qiesongzi.png", 330, 220, 36)
        + [sprite("ok_qiesongzi", "ok_qiesongzi.png", 260, 70)])
    doc = {"version": 1, "name": "qiesongzi", "children": [instructions, clock, nuts, dialog]}
    write("assets/layouts/qiesongzi.csb", json.dumps(doc, indent=1) + "\n")


def main():
    for stem, outline in KINDS.items():
        assert 3 <= len(outline) <= 8, stem
        write(f"assets/svg/qiesongzi_{stem.split('_')[0]}.svg", drawing(stem, outline))
        write(f"assets/bodies/{stem}.plist", body_plist(stem, outline))
    particles()
    layout()


if __name__ == "__main__":
    main()
