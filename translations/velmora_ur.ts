<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ur" sourcelanguage="ar">
<context>
    <name>CommandLine</name>
    <message>
        <source>الاستعمال: velmora [خيار...]</source>
        <extracomment>The first line of the help in your language; &quot;velmora&quot; and the option stay as they are.</extracomment>
        <translation>استعمال: velmora [آپشن...]</translation>
    </message>
    <message>
        <source>يطبع هذه المساعدة ويخرج</source>
        <extracomment>What -h, --help does.</extracomment>
        <translation>یہ مدد دکھا کر بند ہو جاتا ہے</translation>
    </message>
    <message>
        <source>يطبع رقم الإصدار ويخرج</source>
        <extracomment>What -v, --version does.</extracomment>
        <translation>ورژن نمبر دکھا کر بند ہو جاتا ہے</translation>
    </message>
    <message>
        <source>حاسبة للزكاة: نافذة واحدة بالعربية تحسب الزكاة المستحقة على مبلغ من المال، وتحسب
النصاب من سعر الغرام من الذهب والفضة في يومك.</source>
        <extracomment>What the program is, in two lines.</extracomment>
        <translation>زکوٰۃ کیلکولیٹر: اردو میں ایک ونڈو، جو کسی رقم پر واجب زکوٰۃ کا حساب کرتی ہے، اور
سونے اور چاندی کی آج کی فی گرام قیمت سے نصاب نکالتی ہے۔</translation>
    </message>
    <message>
        <source>وتعمل خيارات Qt نفسها أيضا، ومنها -platform NAME (xcb أو wayland أو offscreen)
و -display DISPLAY و -style NAME؛ وانظر velmora(1).</source>
        <extracomment>Qt&apos;s options, in two lines; the options and their values stay as they are.</extracomment>
        <translation>Qt کے اپنے آپشن بھی چلتے ہیں، جیسے -platform NAME (xcb، wayland یا offscreen)،
-display DISPLAY اور -style NAME؛ velmora(1) دیکھیں۔</translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>MS Sans Serif</source>
        <extracomment>The face for the texts designed in this font, in your language: the name of an installed font family. Leave it as it stands to keep the face the Arabic window has.</extracomment>
        <translation>MS Sans Serif</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Noto Naskh Arabic UI</translation>
    </message>
    <message>
        <source>Tahoma</source>
        <translation>Tahoma</translation>
    </message>
    <message>
        <source>Times New Roman</source>
        <translation>Lateef</translation>
    </message>
    <message>
        <source>Traditional Arabic</source>
        <translation>Traditional Arabic</translation>
    </message>
    <message>
        <source>Desktop</source>
        <extracomment>The face for the message boxes, in your language: the name of an installed font family. Leave it as it stands to keep the desktop&apos;s own font.</extracomment>
        <translation>Noto Naskh Arabic UI</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>إنتبه</source>
        <extracomment>The title of two warnings (a missing amount, missing years).</extracomment>
        <translation>توجہ</translation>
    </message>
    <message>
        <source>خطـــأ</source>
        <extracomment>The title of the error messages.</extracomment>
        <translation>غلطی</translation>
    </message>
    <message>
        <source>عفوا .. ولكنك نسيت كتابة المبلغ</source>
        <translation>معاف کیجیے، آپ رقم لکھنا بھول گئے۔</translation>
    </message>
    <message>
        <source>عفـوا .. يجب كتابة المدة بعدد السنين</source>
        <translation>معاف کیجیے، مدت سالوں میں لکھنا ضروری ہے۔</translation>
    </message>
    <message>
        <source>عفوا .. يجب أن تدخل رقم فقط .</source>
        <extracomment>Shown when a box is given something that is not a number; the box is emptied.</extracomment>
        <translation>معاف کیجیے، صرف عدد لکھیں۔</translation>
    </message>
    <message>
        <source>عفوا .. يجب إدخال سعر الجرام من الذهب أولا </source>
        <extracomment>Shown when the nisab is asked for with neither gram price given.</extracomment>
        <translation>معاف کیجیے، پہلے ایک گرام سونے کی قیمت لکھیں۔</translation>
    </message>
    <message>
        <source>تذكـير</source>
        <extracomment>The title of the reminder shown as the program ends.</extracomment>
        <translation>یاد دہانی</translation>
    </message>
    <message>
        <source>لاتنس أن تدعو لمن قام و ساهم بعمل هذا البرنامج </source>
        <extracomment>Shown as the program ends: remember in your prayers those who made this program.</extracomment>
        <translation>اس پروگرام کے بنانے والوں کو اپنی دعاؤں میں یاد رکھیں۔</translation>
    </message>
    <message>
        <source>عفوا .. الرقم كبير جدا ولا يمكن حسابه .</source>
        <translation>معاف کیجیے، یہ عدد بہت بڑا ہے، اس کا حساب نہیں ہو سکتا۔</translation>
    </message>
    <message>
        <source>    النصاب للفضة فقط =   </source>
        <extracomment>Only the silver price was given; the silver nisab follows this text.</extracomment>
        <translation>    صرف چاندی کے حساب سے نصاب =   </translation>
    </message>
    <message>
        <source>  النصاب للذهب فقط =  </source>
        <extracomment>Only the gold price was given; the gold nisab follows this text.</extracomment>
        <translation>  صرف سونے کے حساب سے نصاب =  </translation>
    </message>
    <message>
        <source>للحصول على نتيجة دقيقة يجب إدخال سعر الغرام لكلا المعدنين </source>
        <extracomment>The last line of both partial nisab messages.</extracomment>
        <translation>درست نتیجے کے لیے دونوں دھاتوں کی فی گرام قیمت لکھیں۔</translation>
    </message>
    <message>
        <source>نصاب المال حسب الفضة فقط</source>
        <translation>مال کا نصاب صرف چاندی کے حساب سے</translation>
    </message>
    <message>
        <source>نصاب المال حسب الذهب فقط</source>
        <translation>مال کا نصاب صرف سونے کے حساب سے</translation>
    </message>
    <message>
        <source>للتواصل</source>
        <extracomment>The title of the message of the &quot;?&quot; button: how to reach us.</extracomment>
        <translation>رابطہ</translation>
    </message>
    <message>
        <source> هـذا البرنامج لجميع المسلمين .. قيمته هي الدعاء لمبرمجه في ظهر الغيب فقط .</source>
        <translation> یہ پروگرام سب مسلمانوں کے لیے ہے؛ اس کی قیمت بس یہ ہے کہ اس کے بنانے والے کے لیے غائبانہ دعا کی جائے۔</translation>
    </message>
    <message>
        <source>من أرفق معه فيروس أو ملف تجسس متعمدا فأسأل الله أن ينتقم منه عاجلا و أن يفضح أمره .</source>
        <translation>جس نے جان بوجھ کر اس کے ساتھ وائرس یا جاسوسی فائل لگائی، اللہ سے دعا ہے کہ جلد اس سے بدلہ لے اور اسے رسوا کرے۔</translation>
    </message>
    <message>
        <source> : موقع البرنامج في الأنترنت هو</source>
        <extracomment>The web address of the program stands before this text, on its right in the box.</extracomment>
        <translation> : انٹرنیٹ پر پروگرام کی ویب سائٹ</translation>
    </message>
    <message>
        <source>لأي إستفسار أو ملا حظات نأمل مراسلتنا على العنوان التالي  </source>
        <extracomment>The e-mail address follows on the next line.</extracomment>
        <translation>کسی بھی سوال یا رائے کے لیے ہمیں اس پتے پر لکھیں:  </translation>
    </message>
    <message>
        <source>Email : </source>
        <extracomment>The label before the e-mail address.</extracomment>
        <translation>ای میل : </translation>
    </message>
    <message>
        <source>معلومــات عن نصـاب المــال</source>
        <translation>مال کے نصاب کے بارے میں</translation>
    </message>
    <message>
        <source>نصاب المال من الذهب هو عشرون مثقال أو مايوازي قيمة (85)غرام منه بالنقد الحالي .</source>
        <translation>سونے کا نصاب بیس مثقال ہے، یعنی آج کی کرنسی میں (85) گرام سونے کی قیمت۔</translation>
    </message>
    <message>
        <source>نصاب المال من الفضة هو مائتا درهم أي مايعادل قيمة (595)غراما منه بالنقد الحالي .</source>
        <translation>چاندی کا نصاب دو سو درہم ہے، یعنی آج کی کرنسی میں (595) گرام چاندی کی قیمت۔</translation>
    </message>
    <message>
        <source>ملاحظه : لم أحدد النصاب في هذا البرنامج لأنه عام لجميع العملات وهي مختلفة في أقيامها .</source>
        <translation>نوٹ: میں نے اس پروگرام میں نصاب مقرر نہیں کیا، کیونکہ یہ ہر کرنسی کے لیے ہے اور ہر کرنسی کی قیمت الگ ہے۔</translation>
    </message>
    <message>
        <source>آمل التأكد من النصاب للمبالغ الصغيرة .</source>
        <translation>چھوٹی رقموں کے لیے نصاب کی تصدیق کر لیں۔</translation>
    </message>
    <message>
        <source>جـديدنـا</source>
        <extracomment>The title of the message of the &quot;what is new&quot; button.</extracomment>
        <translation>نیا کیا ہے</translation>
    </message>
    <message>
        <source>في هـذا الإصـدار تم إضـافة معلـومـات عن نصـاب المـال .</source>
        <translation>اس ورژن میں مال کے نصاب کے بارے میں معلومات شامل کی گئی ہیں۔</translation>
    </message>
    <message>
        <source>في الإصدارات القادمة سوف نضيف الآتي إن شـاء الله : -</source>
        <extracomment>A list of seven items follows.</extracomment>
        <translation>آنے والے ورژنوں میں ان شاء اللہ یہ چیزیں شامل کریں گے:</translation>
    </message>
    <message>
        <source>1- شرح عن الزكاة و أحكامها و أهميتها و حكمها الشرعي و عقاب من لايؤديها .</source>
        <translation>1- زکوٰۃ، اس کے احکام، اہمیت، شرعی حیثیت اور ادا نہ کرنے کی سزا۔</translation>
    </message>
    <message>
        <source>2- حساب زكاة المال للسنين القادمة في حال رغبة معرفتها .</source>
        <translation>2- آنے والے سالوں کی زکوٰۃ کا حساب، اگر کوئی جاننا چاہے۔</translation>
    </message>
    <message>
        <source>3- إضافة حساب زكاة الذهب الذي دار عليه الحول .</source>
        <translation>3- اس سونے کی زکوٰۃ کا حساب جس پر سال گزر چکا ہو۔</translation>
    </message>
    <message>
        <source>4- إضافة بعض الروابط لمواقع تحتوي على مواضيع تخص الزكاة .</source>
        <translation>4- زکوٰۃ کے بارے میں مضامین والی چند ویب سائٹوں کے لنک۔</translation>
    </message>
    <message>
        <source>5- إضافة بعض الفتاوى الخاصة بزكاة المال و الذهب .</source>
        <translation>5- مال اور سونے کی زکوٰۃ کے بارے میں چند فتوے۔</translation>
    </message>
    <message>
        <source>6- إيضاح زكاة المال للديون و حسابه . </source>
        <translation>6- قرضوں پر مال کی زکوٰۃ کی وضاحت اور اس کا حساب۔</translation>
    </message>
    <message>
        <source>7- رأي أحد العلماء بالمملكة العربية السعودية بالبرنامج و إيجازه له . </source>
        <translation>7- پروگرام پر سعودی عرب کے ایک عالم کی رائے اور تائید۔</translation>
    </message>
    <message>
        <source>و</source>
        <extracomment>The last line begins with this (&quot;and&quot;), set apart by blanks.</extracomment>
        <translation>اور</translation>
    </message>
    <message>
        <source>في موقع Darvesto</source>
        <extracomment>Darvesto is the name of a web site; the program&apos;s web address follows.</extracomment>
        <translation>Darvesto پر</translation>
    </message>
    <message>
        <source>  ترقبوا جديدنا على </source>
        <extracomment>The last line ends with this; the web address stands before it.</extracomment>
        <translation>  ہمارا نیا کام دیکھیں </translation>
    </message>
</context>
<context>
    <name>Nisab</name>
    <message>
        <source>حساب زكاة المال حسب غرام الذهب =  </source>
        <extracomment>The tip on the gold price box after a calculation; the gold nisab follows it.</extracomment>
        <translation>سونے کے گرام سے مال کا نصاب =  </translation>
    </message>
    <message>
        <source>حساب زكاة المال حسب غرام الفضة =  </source>
        <extracomment>The tip on the silver price box after a calculation; the silver nisab follows it.</extracomment>
        <translation>چاندی کے گرام سے مال کا نصاب =  </translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>فاصل</source>
        <extracomment>What a screen reader says for the decimal point between a number&apos;s whole part and its fraction: &quot;٢ فاصل ٥&quot; is heard as &quot;two point five&quot;. Your language&apos;s word for it, which its speech synthesiser reads before the fraction&apos;s digits.</extracomment>
        <translation>اعشاریہ</translation>
    </message>
    <message>
        <source>ناقص</source>
        <extracomment>What a screen reader says for the minus sign before a negative number: &quot;ناقص ٢٥٠&quot; is heard as &quot;minus two hundred and fifty&quot;. Your language&apos;s word for it.</extracomment>
        <translation>منفی</translation>
    </message>
</context>
<context>
    <name>zakat::Form1</name>
    <message>
        <source>حساب النِصاب</source>
        <translation>حسابِ نصاب</translation>
    </message>
    <message>
        <source>إكتب هنا سعر الغرام الواحد من الفضة الخالص لهذا اليوم</source>
        <translation>یہاں خالص چاندی کے ایک گرام کی آج کی قیمت لکھیں</translation>
    </message>
    <message>
        <source>إغلاق حساب النِصاب</source>
        <translation>نصاب کا حساب بند کریں</translation>
    </message>
    <message>
        <source>إحسب النصاب</source>
        <translation>نصاب نکالیں</translation>
    </message>
    <message>
        <source>إكتب هنا سعر الغرام الواحد من الذهب الخالص لهذا اليوم</source>
        <translation>یہاں خالص سونے کے ایک گرام کی آج کی قیمت لکھیں</translation>
    </message>
    <message>
        <source> سعر الغرام اليوم من الفضة الخام هو </source>
        <translation> آج خالص چاندی کی فی گرام قیمت </translation>
    </message>
    <message>
        <source>المبلغ الذي أدخلته حسب إدخالاتك لا زكاة عليه</source>
        <translation>ان قیمتوں کے حساب سے آپ کی لکھی رقم پر زکوٰۃ نہیں</translation>
    </message>
    <message>
        <source> ما دون هذا المبلغ لا زكاة عليه</source>
        <translation> اس سے کم رقم پر زکوٰۃ نہیں</translation>
    </message>
    <message>
        <source> النٍصاب هـو  </source>
        <translation> نصاب ہے  </translation>
    </message>
    <message>
        <source> سعر الغرام اليوم من الذهب  الخام هو </source>
        <translation> آج خالص سونے کی فی گرام قیمت </translation>
    </message>
    <message>
        <source>ما الجديد ؟</source>
        <translation>نیا کیا ہے؟</translation>
    </message>
    <message>
        <source>نِصاب المال</source>
        <translation>مال کا نصاب</translation>
    </message>
    <message>
        <source>?</source>
        <translation>؟</translation>
    </message>
    <message>
        <source>عن البرنامج وللتواصل</source>
        <translation>پروگرام کے بارے میں اور رابطہ</translation>
    </message>
    <message>
        <source>حساب جديد</source>
        <translation>نیا حساب</translation>
    </message>
    <message>
        <source>خروج</source>
        <translation>باہر</translation>
    </message>
    <message>
        <source>إحسب  الزكاة</source>
        <translation>زکوٰۃ نکالیں</translation>
    </message>
    <message>
        <source>قال تعالى</source>
        <translation>ارشادِ باری</translation>
    </message>
    <message>
        <source>الباقي بعد خصم الزكاة</source>
        <translation>زکوٰۃ کے بعد باقی رقم</translation>
    </message>
    <message>
        <source>زكاة المبلغ الذي كتبته</source>
        <translation>آپ کی لکھی رقم کی زکوٰۃ</translation>
    </message>
    <message>
        <source>المدة بالسنين الماضية</source>
        <translation>گزرے ہوئے سال</translation>
    </message>
    <message>
        <source> المبلغ المراد معرفة زكاته</source>
        <translation> زکوٰۃ کے لیے رقم</translation>
    </message>
    <message>
        <source>الإصدار</source>
        <extracomment>Before the version&apos;s number, in the title and in the window&apos;s spoken name.</extracomment>
        <translation>ورژن</translation>
    </message>
    <message>
        <source>، </source>
        <extracomment>A comma and a blank, between the parts of what a screen reader says.</extracomment>
        <translation>، </translation>
    </message>
    <message>
        <source>موافق</source>
        <extracomment>The button that closes a message.</extracomment>
        <translation>ٹھیک ہے</translation>
    </message>
</context>
</TS>
