#version 440

// Draws the visible part of the board from its layers, which have one texel for each cell.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    // The visible part, in cells from the top left: x, y, width, height.
    vec4 shownCells;
    // One cell's share of the board's width and height.
    vec2 cellShare;
    float cellInRow;
    vec2 highLight;
    vec4 clothColor;
    vec4 printColor;
    vec4 inkColor;
    vec4 highlightColor;
    vec4 highlightInkColor;
    vec4 mistakeColor;
    // From 0 to 1: how much shows of the grey picture, the coloured one, the weave and the numbers.
    float greyAlpha;
    float previewAlpha;
    float detail;
    float numbersAlpha;
};

layout(binding = 1) uniform sampler2D pattern;
layout(binding = 2) uniform sampler2D progress;
layout(binding = 3) uniform sampler2D grey;
layout(binding = 4) uniform sampler2D preview;
layout(binding = 5) uniform sampler2D glyphs;
layout(binding = 6) uniform sampler2D stitch;

// The stitch tile holds lights up to this.
const float brightest = 1.25;

void main()
{
    vec2 position = shownCells.xy + qt_TexCoord0 * shownCells.zw;
    vec2 cell = floor(position);
    vec2 inCell = position - cell;
    vec2 texel = (cell + 0.5) * cellShare;

    vec4 code = texture(pattern, texel);
    vec2 tile = floor(code.rg * cellInRow + 0.5);
    vec3 glyph = texture(glyphs, (vec2(tile.x, cellInRow - 1.0 - tile.y) + inCell) / cellInRow).rgb;
    vec3 shape = mix(vec3(1.0), texture(stitch, inCell).rgb * vec3(brightest, 1.0, brightest), detail);

    // An empty cell: cloth with the picture printed faintly on it, and a number.
    vec2 fromHighLight = abs(code.rg - highLight) * cellInRow;
    float chosen = step(fromHighLight.x + fromHighLight.y, 0.5) * code.a;
    vec4 printed = texture(preview, texel) * previewAlpha;
    vec3 cloth = mix(clothColor.rgb, printColor.rgb, (code.a - texture(grey, texel).r) * greyAlpha);
    cloth = mix(cloth, highlightColor.rgb, chosen * (0.45 + 0.55 * numbersAlpha));
    cloth = (cloth * (1.0 - printed.a) + printed.rgb) * shape.b;
    vec3 ink = mix(inkColor.rgb, highlightInkColor.rgb, chosen);
    vec3 color = mix(cloth, ink, glyph.r * numbersAlpha * code.a);

    // A stitch. Dark thread gets a sheen, since shading alone would not show on it.
    vec4 drawn = texture(progress, texel);
    vec3 thread = drawn.rgb / max(drawn.a, 0.01);
    vec3 stitched = mix(mix(clothColor.rgb, thread, 1.0 - 0.52 * numbersAlpha), thread, shape.g) * shape.r;
    stitched += (1.0 - thread) * max(shape.r - 0.9, 0.0) * shape.g * detail * 0.55;
    color = mix(color, stitched, drawn.a);

    // A mistake is a faint stitch under a mark; from afar the mark takes the whole cell.
    float wrong = step(abs(drawn.a - 0.5), 0.1);
    color = mix(color, mix(mistakeColor.rgb, vec3(1.0), glyph.b * detail), mix(1.0, glyph.g, detail) * wrong);

    fragColor = vec4(color, 1.0) * qt_Opacity;
}
