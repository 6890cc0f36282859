// The site's style sheet: the look of the launcher's local pages (the
// game's sky, blocks, ground and goal banner, its palette and its
// dark-outlined yellow buttons), made to fit a phone's screen too.
#include "pages.h"

// Returns the sheet by reference to a string that lives until the program ends, so a caller can
// keep the reference and need not copy the text. The class names are a contract with the code that
// writes the markup: camera, strip, path, hero and window come from runView.cpp, and rows, thumb,
// what, figures, sorts and pager from sceneListPage.cpp. Renaming one means changing both places.
const std::string& siteStyleSheet()
{
    // Built once on the first call; C++ makes that safe when several threads arrive together. The
    // raw string ends only at the css delimiter, so quotes need no escaping. Order matters inside:
    // the max-width block must stay last, because its rules have the same specificity as those
    // they replace and the later one wins. In .ground, background-size must follow the background
    // shorthand, which would reset it. The header's 120px right padding keeps text clear of the
    // banner, which takes up 30 + 52 = 82px; narrow screens hide the banner and drop that padding.
    static const std::string sheet = R"css(
body { margin: 0; font-family: "WenQuanYi Zen Hei", "Noto Sans CJK SC", "Microsoft YaHei", sans-serif; font-size: 15px;
       line-height: 1.5; color: #262e58; background: #6a3c24; }
img, svg image, .tile, .ground, .banner { image-rendering: pixelated; }
a { color: #1c4cc8; }
header { position: relative; background: #5080ff; color: #f8f4e8; padding: 10px 120px 0 22px; }
header a { color: #f8f4e8; }
.site { margin: 0; font-size: 13px; text-shadow: 1px 1px 0 #1a1628; }
.site a { text-decoration: none; font-weight: bold; }
h1 { margin: 4px 0 0; font-size: 28px; letter-spacing: 1px; color: #fcd850; overflow-wrap: anywhere;
     text-shadow: 2px 0 0 #1a1628, -2px 0 0 #1a1628, 0 2px 0 #1a1628, 0 -2px 0 #1a1628, 3px 3px 0 #1a1628; }
h1 small { font-size: 15px; letter-spacing: 0; color: #f8f4e8; text-shadow: 2px 2px 0 #1a1628; }
.lead { margin: 4px 0 0; text-shadow: 1px 1px 0 #1a1628; overflow-wrap: anywhere; }
header nav { display: flex; flex-wrap: wrap; gap: 6px 8px; margin: 10px 0 0; }
header nav a { text-decoration: none; color: #1a1628; background: #fcd850; border: 2px solid #1a1628;
               box-shadow: 2px 2px 0 #1a1628; padding: 1px 8px; font-weight: bold; }
header nav a.here { background: #f89838; }
header nav a .en { color: #464c60; font-weight: normal; font-size: 12px; }
.blocks { display: flex; margin: 10px 0 0; }
.tile { display: block; width: 32px; height: 32px; background-size: 32px 32px; }
.prize { background-image: url("/site/prize.bmp"); }
.brick { background-image: url("/site/brick.bmp"); }
.banner { position: absolute; right: 30px; top: 4px; width: 52px; height: 116px;
          background: url("/site/goal.bmp") 0 0 no-repeat; }
.ground { height: 32px; background: url("/site/ground.bmp") repeat-x; background-size: 32px 32px; }
main { background: #f8f4e8; padding: 8px 22px 18px; border-top: 4px solid #1a1628; }
footer { background: #6a3c24; color: #f8f4e8; padding: 8px 22px 14px; font-size: 13px; }
footer .en { color: #e0d4c0; }
h2 { display: inline-block; font-size: 17px; color: #1a1628; background: #f89838; border: 2px solid #1a1628;
     box-shadow: 3px 3px 0 #1a1628; padding: 2px 10px; margin: 18px 0 8px; }
h2 .en { color: #1a1628; }
h3 { margin: 0 0 6px; font-size: 17px; }
.en { color: #464c60; font-size: 13px; }
p { overflow-wrap: anywhere; }
table { border-collapse: collapse; margin: 6px 0; background: #fff; max-width: 100%; }
td, th { border: 2px solid #1a1628; padding: 4px 10px; text-align: left; vertical-align: top; overflow-wrap: anywhere; }
th { background: #fcd850; }
kbd { display: inline-block; min-width: 18px; padding: 0 6px; border: 2px solid #1a1628; box-shadow: 2px 2px 0 #1a1628;
      background: #fcd850; font-family: "Liberation Mono", monospace; text-align: center; margin: 0 2px; }
code, pre { font-family: "Liberation Mono", monospace; background: #c0c4d0; }
code { padding: 0 4px; overflow-wrap: anywhere; }
pre { padding: 8px; overflow-x: auto; font-size: 12px; border: 2px solid #1a1628; }
.button, button { display: inline-block; font: inherit; font-weight: bold; color: #1a1628; background: #fcd850;
                  border: 2px solid #1a1628; box-shadow: 3px 3px 0 #1a1628; padding: 4px 12px; margin: 4px 8px 4px 0;
                  text-decoration: none; cursor: pointer; }
.button:hover, button:hover { background: #f89838; }
.button:active, button:active { box-shadow: 1px 1px 0 #1a1628; transform: translate(2px, 2px); }
input[type="text"], input[type="search"], input[type="file"] { font: inherit; border: 2px solid #1a1628; padding: 3px 6px;
      background: #fff; max-width: 100%; box-sizing: border-box; }
.cards { list-style: none; padding: 0; margin: 6px 0; display: grid; gap: 14px;
         grid-template-columns: repeat(auto-fill, minmax(185px, 1fr)); }
.card { background: #fff; border: 2px solid #1a1628; box-shadow: 4px 4px 0 #1a1628; padding: 8px; min-width: 0; }
.card img, .rows .thumb img { display: block; width: 100%; aspect-ratio: 3 / 1; object-fit: cover;
      object-position: left center; background: #5080ff; border: 2px solid #1a1628; box-sizing: border-box; }
.card .caption { display: block; margin: 6px 0 2px; overflow-wrap: anywhere; }
.meta { font-size: 13px; color: #464c60; overflow-wrap: anywhere; }
.more { margin: 4px 0 0; text-align: right; }
.empty { color: #464c60; }
.search { margin: 10px 0; }
.search input[type="search"] { width: 18em; }
.sorts b { background: #f89838; border: 2px solid #1a1628; padding: 0 6px; }
.sorts a { margin-right: 6px; }
.rows { list-style: none; padding: 0; margin: 8px 0; }
.rows li { display: flex; gap: 12px; align-items: center; background: #fff; border: 2px solid #1a1628; padding: 6px 8px;
           margin: 0 0 6px; }
.rows .thumb { flex: 0 0 180px; }
.rows .what { flex: 1 1 auto; min-width: 0; overflow-wrap: anywhere; }
.rows .figures { flex: 0 0 auto; text-align: right; font-size: 13px; }
.pager { display: flex; flex-wrap: wrap; gap: 6px; margin: 12px 0; }
.pager a, .pager b { border: 2px solid #1a1628; padding: 1px 9px; background: #fff; text-decoration: none; }
.pager b { background: #fcd850; }
figure { margin: 8px 0; }
figure svg { display: block; width: 100%; height: auto; border: 2px solid #1a1628; background: #5080ff; box-sizing: border-box; }
.stage { display: flex; flex-wrap: wrap; gap: 8px 18px; align-items: flex-start; }
.camera { flex: 1 1 340px; max-width: 576px; }
.side { flex: 1 1 300px; min-width: 0; }
.side .facts { margin-top: 8px; width: 100%; }
form.upload { background: #fff; border: 2px solid #1a1628; box-shadow: 4px 4px 0 #1a1628; padding: 4px 14px; max-width: 560px; }
.path { fill: none; stroke: #fcd850; stroke-width: 3; stroke-linejoin: round; vector-effect: non-scaling-stroke; }
.camera .path { stroke-dasharray: 6 4; }
.hero { fill: #f89838; stroke: #1a1628; stroke-width: 3; }
.window { fill: none; stroke: #f8f4e8; stroke-width: 2; vector-effect: non-scaling-stroke; }
.strip .hero { stroke-width: 6; }
.facts th { width: 9em; }
.actions { display: flex; flex-wrap: wrap; align-items: center; gap: 4px; margin: 10px 0; }
.like { display: inline; margin: 0; }
.outcome { border: 3px solid #1a1628; box-shadow: 4px 4px 0 #1a1628; padding: 8px 14px; margin: 14px 0; background: #fff; }
.outcome.good { background: #d8f4c8; }
.outcome.bad { background: #fcd8c0; }
.token { font-size: 16px; background: #fcd850; padding: 2px 6px; word-break: break-all; }
.hash { font-size: 11px; word-break: break-all; }
.steps li { margin: 0 0 6px; }
@media (max-width: 640px) {
  header { padding: 8px 12px 0; }
  .banner { display: none; }
  h1 { font-size: 22px; }
  main { padding: 6px 10px 14px; }
  footer { padding: 8px 10px 12px; }
  .cards { grid-template-columns: 1fr; }
  .rows li { flex-wrap: wrap; }
  .rows .thumb { flex: 1 1 100%; }
  .rows .figures { text-align: left; }
  .search input[type="search"] { width: 100%; }
  .facts th { width: auto; }
}
)css";
    // Path and window use non-scaling strokes, so their lines keep their width on screen however
    // far the SVG is scaled. The hero's outline does scale, and the strip squeezes the whole level
    // into the page's width, hence the thicker stroke of .strip .hero. In the rows, a thumbnail
    // 180px wide with a 3 / 1 ratio comes out 60px high, and min-width: 0 lets the text beside it
    // shrink and wrap.
    return sheet;
}
